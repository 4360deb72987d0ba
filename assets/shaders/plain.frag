void main() { fragColor = texture(atlas, uv) * color; }
