// Darkens creases and corners: points around this one that stand in front of its surface hide part of the sky.
uniform vec4 _Occlusion;       // x: intensity; y: radius in units
uniform vec4 _OcclusionColor;
uniform vec4 _Lens;            // x: pixels that a unit covers at distance 1

void main() {
    vec3 base = texture(frame, uv).rgb;
    vec2 pixel = 1.0 / screenSize;
    float here = Distance(uv);
    // The slope of the surface, from the flatter side at each axis, so that edges do not tilt it.
    float left = here - Distance(uv - vec2(pixel.x, 0.0)), right = Distance(uv + vec2(pixel.x, 0.0)) - here;
    float down = here - Distance(uv - vec2(0.0, pixel.y)), up = Distance(uv + vec2(0.0, pixel.y)) - here;
    vec2 slope = vec2(abs(left) < abs(right) ? left : right, abs(down) < abs(up) ? down : up);

    float radius = _Occlusion.y;
    float reach = clamp(radius * _Lens.x / here, 2.0, 60.0);  // pixels
    float hidden = 0.0;
    const int kSamples = 16;
    for (int i = 0; i < kSamples; ++i) {
        float along = (float(i) + 0.5) / float(kSamples);
        float angle = float(i) * 2.39996;
        vec2 offset = vec2(cos(angle), sin(angle)) * along * reach;
        float expected = here + dot(slope, offset);
        float rise = expected - Distance(uv + offset * pixel);
        hidden += smoothstep(0.02 * radius, 0.3 * radius, rise) * (1.0 - smoothstep(radius, 2.0 * radius, rise));
    }
    float occlusion = clamp(hidden / float(kSamples) * _Occlusion.x * 4.0, 0.0, 1.0);
    fragColor = vec4(mix(base, _OcclusionColor.rgb, occlusion), 1.0);
}
