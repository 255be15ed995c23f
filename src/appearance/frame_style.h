#pragma once

class QStyle;

// The look of the platform's frames (group boxes) under the theme: an etched line around the
// content that the caption interrupts, no line at all for a frame without caption, and no
// fill of the style's own, so the frame shows its BackColor. One shared instance per process.
QStyle* Rahmen_Stil();
