#pragma once
// The masked boxes of the workbench as texts: the crop and hypothesis masks with their
// zero and blank texts, the fit of a text to a mask, the crop percentages' sum and the
// reading of a stored hypothesis.

#include <array>
#include <string>

namespace etp {

// Masks of "#" digit places and the separator, as the boxes carry them.
std::string mascara_cultivo(char separador);    // "##,#"
std::string cero_cultivo(char separador);       // "00,0"
std::string blanco_cultivo(char separador);     // "  , "
std::string mascara_hipotesis(char separador);  // "###,##"
std::string cero_hipotesis(char separador);     // "000,00"
std::string blanco_hipotesis(char separador);   // "   ,  "

// True when `texto` fits `mascara` place by place: a digit or a blank in each "#", the
// mask's own character everywhere else.
bool cabe_en_mascara(const std::string& texto, const std::string& mascara);

inline constexpr int kCultivos = 20;
// The texts of `cultivo`(0..20); 0 is the total.
using CajasCultivo = std::array<std::string, kCultivos + 1>;

// A crop share as the user left it in its box: the digits typed into the places before the
// separator stand at the right of those places ("2 , " reads " 2, "), so that a share typed
// from the box's start is the share typed; a text that does not fit the crop mask comes back
// as it is.
std::string cultivo_tecleado(const std::string& texto, char separador);

// The handling after the user changed box k: box k, read as typed, formatted, blank boxes set
// to the zero text, the total written, or box k set back to the zero text when the sum
// passes 100.
void sumar_porcentajes(CajasCultivo& cajas, int k, char separador);

// A stored crop text for a box of the crop mask of `separador`: a text that fits the mask
// of the other separator takes `separador` in its place, blanks kept; any other text comes
// back as it is (and the box refuses it when it does not fit).
std::string cultivo_leido(const std::string& valor, char separador);

// A stored hypothesis as its box shows it: the leading number of the text, read with the
// separator it carries (`separador`, or the other one when only that one is in the text),
// written with the mask "000.00" and `separador`.
std::string hipotesis_leida(const std::string& valor, char separador);

}  // namespace etp
