// Turns the hue, then sets saturation, brightness and contrast; 0 leaves each as it is.
uniform vec4 _Grading;  // x: hue shift in degrees, -180..180; y: saturation, z: brightness, w: contrast, each -100..100

vec3 TurnHue(vec3 color, float degrees) {
    // About the grey axis, which keeps the brightness.
    float angle = radians(degrees);
    vec3 axis = vec3(0.57735);
    return color * cos(angle) + cross(axis, color) * sin(angle) + axis * dot(axis, color) * (1.0 - cos(angle));
}

void main() {
    vec3 color = TurnHue(texture(frame, uv).rgb, _Grading.x);
    float luma = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = mix(vec3(luma), color, 1.0 + _Grading.y / 100.0);
    color *= 1.0 + _Grading.z / 100.0;
    color = (color - 0.5) * (1.0 + _Grading.w / 100.0) + 0.5;
    fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
