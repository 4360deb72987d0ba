// A slanted band of light across the graphic.
uniform vec4 _Location;  // x: 0..1, from just off the left edge to just off the right

void main() {
    vec4 base = texture(atlas, uv) * color;
    float along = local.x - 0.15 * (local.y - 0.5) - mix(-0.25, 1.25, _Location.x);
    float band = 1.0 - smoothstep(0.04, 0.1, abs(along));
    // Dark outlines stay dark.
    float light = smoothstep(0.3, 0.6, max(base.r, max(base.g, base.b)));
    fragColor = mix(base, vec4(base.a), 0.6 * band * light);
}
