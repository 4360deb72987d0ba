layout(location = 0) in vec3 position;  // a direction
layout(location = 1) in vec3 place;     // of a cloud's corner: xy in the cloud, z picks its shape

out vec4 color;
#ifdef CLOUDS
out vec3 cloud;
#endif

void main() {
#ifdef CLOUDS
    float drift = eye.w * 0.003;
    vec3 direction = vec3(position.x * cos(drift) + position.z * sin(drift), position.y,
                          position.z * cos(drift) - position.x * sin(drift));
    vec3 shade = mix(horizon.rgb, vec3(0.86, 0.89, 1.0), 0.6);
    color = vec4(mix(shade, vec3(1.0), place.y * 1.7), 1.0) * clamp(0.7 + position.y * 4.0, 0.0, 0.95);
    cloud = place;
#else
    vec3 direction = position;
    color = vec4(Distant(position.y), 1.0);
#endif
    vec4 clip = viewProjection * vec4(direction, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999995, clip.w);
}
