// Draws the edges that a Sobel filter finds in the brightness of the picture, sampled on a grid of _ResX by _ResY:
// a coarser grid gives thicker lines.
uniform vec4 _ResX, _ResY;  // x: samples across and up the screen
uniform vec4 _Outline;      // the colour of the lines; its alpha is how strongly they cover

float Luma(vec2 at) { return dot(texture(frame, at).rgb, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec2 step = 1.0 / max(vec2(_ResX.x, _ResY.x), vec2(1.0));
    float tl = Luma(uv + step * vec2(-1, 1)), t = Luma(uv + step * vec2(0, 1)), tr = Luma(uv + step * vec2(1, 1));
    float l = Luma(uv + step * vec2(-1, 0)), r = Luma(uv + step * vec2(1, 0));
    float bl = Luma(uv + step * vec2(-1, -1)), b = Luma(uv + step * vec2(0, -1)), br = Luma(uv + step * vec2(1, -1));
    float gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    float gy = (tl + 2.0 * t + tr) - (bl + 2.0 * b + br);
    float edge = smoothstep(0.1, 0.4, length(vec2(gx, gy)));
    vec4 base = texture(frame, uv);
    fragColor = vec4(mix(base.rgb, _Outline.rgb, edge * _Outline.a), 1.0);
}
