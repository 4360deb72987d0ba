// Blurs what lies away from the focus distance, as a lens of this focal length and aperture would.
uniform vec4 _Focus;  // x: focus distance in units; y: aperture as an f-number; z: focal length in millimetres
uniform vec4 _Lens;   // x: pixels that a unit covers at distance 1

// The radius of the blur at this distance, in pixels: the circle of confusion on a film 24 mm high.
float Blur(float distance) {
    float focal = _Focus.z / 1000.0;
    float focus = max(_Focus.x, focal * 1.01);
    float circle = focal * focal / (max(_Focus.y, 0.1) * (focus - focal)) * abs(distance - focus) / max(distance, 0.001);
    return min(circle / 0.024 * screenSize.y * 0.5, 14.0);
}

void main() {
    float radius = Blur(Distance(uv));
    vec3 base = texture(frame, uv).rgb;
    if (radius < 0.5) {
        fragColor = vec4(base, 1.0);
        return;
    }
    vec3 sum = base;
    float weight = 1.0;
    const int kSamples = 24;
    for (int i = 1; i <= kSamples; ++i) {
        // On a spiral of the golden angle, which covers the disc evenly.
        float along = sqrt(float(i) / float(kSamples));
        float angle = float(i) * 2.39996;
        vec2 at = uv + vec2(cos(angle), sin(angle)) * along * radius / screenSize;
        // A sharper point in front does not bleed into this one.
        float own = clamp(Blur(Distance(at)) / max(along * radius, 0.001), 0.0, 1.0);
        sum += texture(frame, at).rgb * own;
        weight += own;
    }
    fragColor = vec4(sum / weight, 1.0);
}
