// What every shader of the world knows of the frame. WorldPainter fills it in this order.
layout(std140) uniform Frame {
    mat4 viewProjection;
    vec4 eye;    // w: seconds of game time
    vec4 toSun;
    vec4 sunColor;
    vec4 zenith;   // w: where the haze starts
    vec4 horizon;  // w: one over the length of the haze
    vec4 farSea;   // the horizon's colour where there is no sea
};

// The sky or the far sea in this direction, which is what things fade into. `rise` is the direction's y.
vec3 Distant(float rise) {
    // The camera mostly looks down, so the blue comes in low.
    return rise >= 0.0 ? mix(zenith.rgb, horizon.rgb, exp(-5.5 * rise))
                       : mix(farSea.rgb, horizon.rgb, 0.75 * exp(22.0 * rise));
}

float Haze(vec3 world) { return smoothstep(0.0, 1.0, (distance(world, eye.xyz) - zenith.w) * horizon.w); }
