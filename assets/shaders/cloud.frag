in vec4 color;
in vec3 cloud;  // x from -1 to 1, y from 0 to 1, and a number from -1 to 1 that picks the shape
out vec4 fragColor;

void main() {
    // Four puffs on a flat base.
    vec4 x = cloud.x - vec4(-0.64, -0.22, 0.26, 0.66);
    vec4 radius = vec4(0.29, 0.43, 0.43, 0.28) + cloud.z * vec4(0.04, 0.1, -0.1, -0.03);
    vec4 y = cloud.y - radius * 0.72;
    vec4 depth = (radius * radius - x * x - y * y) / radius;
    float inside = min(max(max(depth.x, depth.y), max(depth.z, depth.w)), cloud.y * 1.1);
    fragColor = color * smoothstep(0.0, 0.11, inside);
}
