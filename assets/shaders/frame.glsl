// What every shader of the world knows of the frame. SceneRenderer fills it in this order.
layout(std140) uniform Frame {
    mat4 viewProjection;
    vec4 eye;    // w: seconds of game time
    vec4 toSun;
    vec4 sunColor;
    vec4 zenith;   // w: where the haze starts
    vec4 horizon;  // w: one over the length of the haze
};

float Haze(vec3 world) { return smoothstep(0.0, 1.0, (distance(world, eye.xyz) - zenith.w) * horizon.w); }
