// All lighting happens here, so that a pixel costs next to nothing on a software renderer.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 boneAndGlow;

uniform vec4 tint;
uniform vec4 surface;  // xy: texture offset; z: 1 for unlit
#ifdef SKINNED
uniform mat4 matrices[16];  // the node's, then one a bone
#else
uniform mat4 matrices[1];
#endif

out vec4 color;
#if defined(WATER) || defined(STRIPED)
out vec4 pattern;  // xy: the place in it; z: how strongly it shows; w: its phase
#endif

vec3 Lit(vec3 albedo, vec3 n, vec3 toEye) {
    const vec3 groundLight = vec3(0.60, 0.55, 0.68), skyLight = vec3(0.66, 0.68, 0.75);
    float facing = max(dot(n, toEye), 0.0);
    float sun = clamp(dot(n, toSun.xyz) * 0.72 + 0.28, 0.0, 1.0);
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunColor.rgb * (sun * 0.34) + facing * 0.13;

    // In the shade a colour's strongest channels fall least, so that it deepens and never goes muddy.
    float saturation = max(albedo.r, max(albedo.g, albedo.b)) - min(albedo.r, min(albedo.g, albedo.b));
    light = mix(light, vec3(1.03), albedo * albedo * albedo * saturation * 0.55);

    // Floors get no shine: seen at a slant, they would wash out.
    float upright = 1.0 - n.y * n.y * n.y * n.y;
    float rim = (1.0 - facing) * (1.0 - facing);
    float gloss = max(dot(n, normalize(toEye + toSun.xyz)), 0.0);
    gloss *= gloss, gloss *= gloss, gloss *= gloss, gloss *= gloss;
    return albedo * light + upright * (gloss * 0.12 * sunColor.rgb + rim * rim * 0.13 * horizon.rgb);
}

void main() {
#ifdef SKINNED
    mat4 model = matrices[int(boneAndGlow.x)];
#else
    mat4 model = matrices[0];
#endif
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;

    vec4 albedo = vertexColor * tint;
    vec3 toEye = normalize(eye.xyz - world.xyz);
    vec3 squaredScale = vec3(dot(model[0], model[0]), dot(model[1], model[1]), dot(model[2], model[2])) + 1e-12;
    float haze = Haze(world.xyz);
#ifdef WATER
    // Deep where one looks down into it, and tinged by the sky toward the horizon.
    float slant = 1.0 - abs(toEye.y);
    vec3 shaded = mix(albedo.rgb * vec3(0.6, 0.95, 1.0), mix(albedo.rgb, zenith.rgb, 0.2), slant * slant);
    pattern = vec4(world.xz * 0.16 + surface.xy, (1.0 - haze) * smoothstep(0.06, 0.34, abs(toEye.y)), eye.w * 0.12);
#else
    vec3 n = normalize(mat3(model) * (normal / squaredScale));
    vec3 shaded = mix(Lit(albedo.rgb, n, toEye), albedo.rgb, max(boneAndGlow.y / 255.0, surface.z));
    // Things pale first: fading straight into the sea would turn warm colours grey.
    shaded = mix(shaded, horizon.rgb, min(haze, 0.6));
    haze *= haze;
#endif
#ifdef STRIPED
    pattern = vec4(position.xz * sqrt(squaredScale.xz) * 0.5 + surface.xy, 1.0 - haze, 0.0);
#endif
    color = vec4(mix(shaded, Distant(-toEye.y), haze), 1.0) * albedo.a;
}
