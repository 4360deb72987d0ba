// Darkens toward the corners.
uniform vec4 _Vignette;       // x: intensity, 0..1; y: smoothness, 0..1
uniform vec4 _VignetteColor;

void main() {
    vec2 away = abs(uv - 0.5) * _Vignette.x * 3.0;
    away.x *= screenSize.x / screenSize.y;  // round, not oval
    float keep = pow(clamp(1.0 - dot(away, away), 0.0, 1.0), _Vignette.y * 5.0 + 0.001);
    vec3 color = texture(frame, uv).rgb;
    fragColor = vec4(mix(_VignetteColor.rgb, color, mix(1.0, keep, _VignetteColor.a)), 1.0);
}
