#pragma once
// What the splash window and the launcher open. Each tool installs its opener here when it
// is built; an opener left empty opens nothing. Every opener runs inside the click that
// asked for it: a tool's opener shows its window modal and returns when it closes.

#include <functional>

struct Aperturas {
  std::function<void()> acerca_de;        // "Acerca de ..." of frmBrisalde: frmAbout, modeless
  std::function<void()> dm_inicio;        // Image1 of frmPrincipio: double-mass tool
  std::function<void()> cor_inicio;       // Image2: correlation and restitution tool
  std::function<void()> entrada_mirtale;  // Image3: distribution-fitting tool
  std::function<void()> ti_principal;     // Image4: typical-years tool
  std::function<void()> entrada;          // the workbench, shown by iniciar_etp (Image5)
};

// The openers in use, program-wide.
Aperturas& aperturas();
