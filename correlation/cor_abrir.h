#pragma once
// Opening the correlation and restitution tool from the launcher.

class cor_inicio;

// Loads the tool's main window and shows it modal; returns when it is closed.
void abrir_correlacion();

// The tool's main window while it is loaded, else null.
cor_inicio* ventana_correlacion();
