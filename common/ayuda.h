#pragma once
// The help texts of the tools' windows, shown in the viewer.

// Opens the help text of topic 1 to 5 in the viewer; another topic shows the last one
// chosen, or nothing before any.
void mostrar_ayuda(int tema);
void ayuda_mirtale();
