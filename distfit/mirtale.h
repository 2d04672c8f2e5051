#pragma once
// Opening the distribution-fitting tool from the launcher.

// Shows the distribution-fitting window modal; returns when it closes.
void abrir_mirtale();
