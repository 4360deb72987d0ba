// The game behind the end card, blurred and tinted.
uniform vec4 _Color;   // the tint, over the blur by its alpha
uniform vec4 _Radius;  // x: pixels

void main() {
    float radius = max(_Radius.x, 0.0);
    vec3 sum = Backdrop(vec2(0.0));
    float weight = 1.0;
    const int kSamples = 40;
    for (int i = 1; i <= kSamples; ++i) {
        float along = sqrt(float(i) / float(kSamples));
        float angle = float(i) * 2.39996;
        float w = 1.0 - 0.6 * along;  // nearer counts more, a rough gaussian
        sum += Backdrop(vec2(cos(angle), sin(angle)) * along * radius) * w;
        weight += w;
    }
    vec3 tinted = mix(sum / weight, _Color.rgb, _Color.a);
    // Faded with the graphic, as premultiplied colour.
    fragColor = vec4(tinted, 1.0) * (texture(atlas, uv).a * color.a);
}
