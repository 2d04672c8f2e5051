#pragma once
// The coefficient tables of the distribution fits, computed from their formulas: the
// Gumbel reduced variate, the standard normal distribution and its inverse, the Goodrich
// skewness coefficient and the Gamma function. Each function gives a whole file, Windows-1252
// with CR LF line ends, one number with a decimal point per line.

#include <string>
#include <vector>

namespace tablas_mirtale {

// Non-exceedance probabilities of the Gumbel curve: the return periods 2, 5, 10, 25, 50,
// 100 and 200 years (1 - 1/T) fall on it.
const std::vector<double>& probabilidades_gumbel();

// Standard normal distribution: Φ(z), its upper tail 1 - Φ(z) and its inverse.
double normal(double z);
double cola_normal(double z);
double normal_inversa(double p);

// Skewness coefficient of the Goodrich law with exponent t, rising with t. For t = 0 it is
// the limit of the law (the skewness of the logarithm of an exponential variable); for
// t < 0 the law's value falls with the probability, and the table holds the skewness of
// its mirror image, so that the entries keep rising.
double asimetria_goodrich(double t);

// Contents of the files.
std::string fichero_gumbel();     // Gum.txt: 14 probabilities, then their reduced variates
std::string fichero_lognormal();  // log.txt: 420 normal tails, 20 quantiles, 260 more
std::string fichero_goodrich();   // good.txt: 160 skewness coefficients, 100 Gamma values

// Writes the three files into `folder` (ending in "/"); false when one cannot be written.
bool escribir_tablas(const std::string& folder);

}  // namespace tablas_mirtale
