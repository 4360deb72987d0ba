void main() { fragColor = texture(frame, uv); }
