#pragma once
// Opening the typical-years tool from the launcher.

// Shows ti_principal modal, with every box empty; returns when it closes, and the window
// is gone with everything typed in it.
void abrir_tipo();
