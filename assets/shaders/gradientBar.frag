// One colour everywhere, and another in a band that blends out toward its edges.
uniform vec4 _BackColor;
uniform vec4 _ForeColor;
uniform vec4 _ForeColorProperties;  // the band's centre, its width, and the share of it that is solid

void main() {
    float closeness = 1.0 - abs(local.x - _ForeColorProperties.x) / max(_ForeColorProperties.y / 2.0, 1e-4);
    vec4 tint = mix(_BackColor, _ForeColor, clamp(closeness / max(1.0 - _ForeColorProperties.z, 1e-3), 0.0, 1.0));
    fragColor = texture(atlas, uv) * color * vec4(tint.rgb * tint.a, tint.a);
}
