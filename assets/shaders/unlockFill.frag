// The sprite up to a height, and its dark silhouette above.
uniform vec4 _Progress;    // x: 0..1
uniform vec4 _SpriteRect;  // left, bottom, right and top in the atlas

void main() {
    vec4 base = texture(atlas, uv) * color;
    float height = (uv.y - _SpriteRect.y) / (_SpriteRect.w - _SpriteRect.y);
    fragColor = height <= _Progress.x ? base : vec4(0.17, 0.13, 0.36, 1.0) * base.a;
}
