// Smears each point along the way it crossed the screen while the shutter was open.
uniform vec4 _Shutter;  // x: the share of the frame that the shutter is open, 0..1 (shutter angle / 360)

void main() {
    vec2 moved = (uv - PreviousUv(uv)) * _Shutter.x;
    float pixels = length(moved * screenSize);
    if (pixels < 0.5) {
        fragColor = vec4(texture(frame, uv).rgb, 1.0);
        return;
    }
    // At most 40 pixels, so that a cut of the camera does not smear the whole screen.
    moved *= min(1.0, 40.0 / pixels);
    vec3 sum = vec3(0.0);
    const int kSamples = 12;
    for (int i = 0; i < kSamples; ++i) {
        float t = float(i) / float(kSamples - 1) - 0.5;
        sum += texture(frame, uv - moved * t).rgb;
    }
    fragColor = vec4(sum / float(kSamples), 1.0);
}
