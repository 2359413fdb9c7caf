// The physical pendulum wave model as a lecture-bench photograph: a wooden frame with a top
// beam from which fifteen white balls hang, each on a V of two strings, lengths chosen so the
// balls swing 51 to 65 times a minute. Shown a few seconds after release, mid-wave.
#version 3.7;
global_settings { assumed_gamma 1.0 radiosity { brightness 0.9 } }

#include "colors.inc"
#include "woods.inc"

#declare Count = 15;
#declare Spacing = 4.2;            // cm between balls along the beam
#declare BallR = 1.5;              // cm
#declare BeamY = 48;               // cm above the bench
#declare HalfV = 3.5;              // cm: half the spread of each V of strings on the beam
#declare Release = -0.45;          // rad, the starting angle
#declare T = 4.3;                  // s after release

camera {
  location <-42, 32, -88>
  look_at <28, 24, 0>
  angle 40
  aperture 0.6 blur_samples 24 focal_point <25, 20, 0>
}

light_source { <-80, 140, -120> color rgb <1.0, 0.97, 0.9> * 1.1
  area_light <30, 0, 0>, <0, 0, 30>, 5, 5 adaptive 1 jitter }
light_source { <120, 60, -40> color rgb <0.55, 0.6, 0.7> shadowless }

// Back wall and bench.
plane { z, 60 pigment { gradient y color_map { [0 rgb <0.16, 0.17, 0.2>] [1 rgb <0.3, 0.31, 0.35>] }
  scale 120 } finish { diffuse 0.8 } }
box { <-60, -3, -40>, <110, 0, 40> pigment { rgb <0.22, 0.2, 0.19> } finish { specular 0.1 } }

// The frame: two posts on feet and the top beam.
#declare Wood = texture { T_Wood10 scale 4 rotate <0, 90, 0> finish { specular 0.2 roughness 0.05 } }
#declare FrameLeft = -5;
#declare FrameRight = (Count - 1) * Spacing + 5;
union {
  box { <FrameLeft - 2, 0, -2>, <FrameLeft, BeamY + 3, 2> }
  box { <FrameRight, 0, -2>, <FrameRight + 2, BeamY + 3, 2> }
  box { <FrameLeft - 5, 0, -9>, <FrameLeft + 3, 2, 9> }
  box { <FrameRight - 3, 0, -9>, <FrameRight + 5, 2, 9> }
  box { <FrameLeft - 2, BeamY, -HalfV - 1>, <FrameRight + 2, BeamY + 3, HalfV + 1> }
  texture { Wood }
}

// The balls, each on its V of strings, swinging across the beam (along z).
#declare I = 0;
#while (I < Count)
  #declare Period = 60 / (51 + I);
  #declare Len = 24.849 * Period * Period * 1.2;   // cm, as drawn
  #declare Angle = Release * cos(2 * pi / Period * T);
  #declare X = I * Spacing;
  #declare Ball = <X, BeamY - Len * cos(Angle), -Len * sin(Angle)>;
  sphere { Ball, BallR
    pigment { White } finish { diffuse 0.85 specular 0.6 roughness 0.02 reflection 0.04 } }
  cylinder { <X, BeamY, -HalfV>, Ball, 0.06 pigment { rgb <0.85, 0.85, 0.8> } }
  cylinder { <X, BeamY, HalfV>, Ball, 0.06 pigment { rgb <0.85, 0.85, 0.8> } }
  #declare I = I + 1;
#end
