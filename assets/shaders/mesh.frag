in vec4 color;
#if defined(WATER) || defined(STRIPED)
in vec4 pattern;
#endif
out vec4 fragColor;

// Shaped like a sine of period 1, for far less.
vec2 Wave(vec2 x) {
    vec2 saw = fract(x) * 2.0 - 1.0;
    return saw * (1.0 - abs(saw)) * 4.0;
}

void main() {
#if defined(WATER)
    vec2 p = pattern.xy + Wave(pattern.yx * vec2(0.61, 0.47) + pattern.w) * 0.17;
    vec2 swell = Wave(vec2(p.x * 0.8 + p.y * 0.45, p.y * 1.1 - p.x * 0.37 + pattern.w));
    float height = swell.x + swell.y;
    float glint = clamp(1.25 - abs(height - 0.9) * 5.5, 0.0, 1.0);
    fragColor = vec4(color.rgb + (vec3(0.26, 0.13, 0.09) * glint + vec3(0.02, 0.022, 0.012) * height) * pattern.z, color.a);
#elif defined(STRIPED)
    // Chevrons that point along z.
    float band = abs(fract(pattern.y + abs(pattern.x) * 0.6) - 0.5);
    fragColor = mix(color, color.aaaa, clamp((band - 0.3) * 30.0, 0.0, 1.0) * 0.55 * pattern.z);
#else
    fragColor = color;
#endif
}
