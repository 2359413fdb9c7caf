// SPDX-License-Identifier: MIT
// The physical pendulum wave model as a lecture-bench photograph: a wooden frame with a top
// beam from which fifteen white balls hang, each on a V of two strings tied to the beam a little
// apart along it, lengths chosen so the balls swing 51 to 65 times a minute across the beam.
// Shown a few seconds after release, when the row makes one "snake".
#version 3.7;
global_settings { assumed_gamma 1.0 radiosity { brightness 0.8 recursion_limit 2 } }

#include "colors.inc"
#include "woods.inc"

#declare Count = 15;
#declare Spacing = 4.2;            // cm between balls along the beam
#declare BallR = 1.4;              // cm
#declare BeamY = 48;               // cm above the bench
#declare HalfV = 2.6;              // cm: half the spread of each V along the beam
#declare Release = -0.42;          // rad, the starting angle
#declare T = 4.6;                  // s after release: the phases spread over one wave

// The picture's own aspect, so that balls stay round.
camera {
  location <-12, 46, -132>
  look_at <31, 26, 0>
  right x * image_width / image_height
  angle 44
  aperture 0.4 blur_samples 24 focal_point <30, 22, 0>
}

// A large soft window light from the front left, and a dim fill from the right.
light_source { <-60, 150, -140> color rgb <1.0, 0.97, 0.92> * 1.0
  area_light <60, 0, 0>, <0, 0, 60>, 6, 6 adaptive 1 jitter circular orient }
light_source { <140, 70, -60> color rgb <0.55, 0.58, 0.65> * 0.6 shadowless }

// Back wall and bench.
plane { z, 70 pigment { gradient y color_map { [0 rgb <0.42, 0.43, 0.46>] [1 rgb <0.62, 0.63, 0.66>] }
  scale 140 } finish { diffuse 0.8 } }
box { <-80, -3, -60>, <140, 0, 60> pigment { rgb <0.30, 0.28, 0.26> } finish { specular 0.1 } }

// The frame: two posts on feet, well clear of the end balls, and the top beam.
#declare Wood = texture { T_Wood10 scale 4 rotate <0, 90, 0> finish { specular 0.2 roughness 0.05 } }
#declare FrameLeft = -9;
#declare FrameRight = (Count - 1) * Spacing + 9;
union {
  box { <FrameLeft - 2.5, 0, -2>, <FrameLeft, BeamY + 3, 2> }
  box { <FrameRight, 0, -2>, <FrameRight + 2.5, BeamY + 3, 2> }
  box { <FrameLeft - 5, 0, -10>, <FrameLeft + 2.5, 2, 10> }
  box { <FrameRight - 2.5, 0, -10>, <FrameRight + 5, 2, 10> }
  box { <FrameLeft - 2.5, BeamY, -1.5>, <FrameRight + 2.5, BeamY + 3, 1.5> }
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
    pigment { White } finish { diffuse 0.9 specular 0.4 roughness 0.03 } }
  cylinder { <X - HalfV, BeamY, 0>, Ball, 0.08 pigment { rgb <0.95, 0.95, 0.9> } finish { ambient 0.1 } }
  cylinder { <X + HalfV, BeamY, 0>, Ball, 0.08 pigment { rgb <0.95, 0.95, 0.9> } finish { ambient 0.1 } }
  #declare I = I + 1;
#end
