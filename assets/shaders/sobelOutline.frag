// Draws the edges that a Sobel filter finds in any colour channel of the picture, sampled on a grid of _ResX by _ResY:
// a coarser grid gives thicker lines.
uniform vec4 _ResX, _ResY;  // x: samples across and up the screen
uniform vec4 _Outline;      // the colour of the lines; its alpha is how strongly they cover

vec3 Sample(vec2 at) { return texture(frame, at).rgb; }

void main() {
    vec2 step = 1.0 / max(vec2(_ResX.x, _ResY.x), vec2(1.0));
    vec3 tl = Sample(uv + step * vec2(-1, 1)), t = Sample(uv + step * vec2(0, 1)), tr = Sample(uv + step * vec2(1, 1));
    vec3 l = Sample(uv + step * vec2(-1, 0)), r = Sample(uv + step * vec2(1, 0));
    vec3 bl = Sample(uv + step * vec2(-1, -1)), b = Sample(uv + step * vec2(0, -1)), br = Sample(uv + step * vec2(1, -1));
    vec3 gx = (tr + 2.0 * r + br) - (tl + 2.0 * l + bl);
    vec3 gy = (tl + 2.0 * t + tr) - (bl + 2.0 * b + br);
    vec3 strength = sqrt(gx * gx + gy * gy);
    float edge = smoothstep(0.15, 0.5, max(strength.r, max(strength.g, strength.b)));
    vec4 base = texture(frame, uv);
    fragColor = vec4(mix(base.rgb, _Outline.rgb, edge * _Outline.a), 1.0);
}
