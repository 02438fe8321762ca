// The groups of usage marks (0-271) that the articles, the result words and
// the searches test: subject fields, registers, regions, modulating words…
// Each answers whether the mark belongs to its constant list. Any thread, at
// any time.
#pragma once

#include <cstdint>

bool EstMarqueChronologique(std::uint16_t marque);
// The subject fields: the titled marks 0-131, 196, 258 and 259.
bool EstMarqueDomaine(std::uint16_t marque);
bool EstMarqueDeSens(std::uint16_t marque);
bool EstMarqueGrossiere(std::uint16_t marque);
// «Censurable», «Critiqué au Québec».
bool EstMarqueCritiquee(std::uint16_t marque);
bool EstMarqueRegistre(std::uint16_t marque);
bool EstMarquePejorative(std::uint16_t marque);
bool EstMarqueGlissementDeSens(std::uint16_t marque);
bool EstMarqueRegionale(std::uint16_t marque);
// «ou», «sauf», «surtout», «aussi», «parfois»…: words that qualify the next mark.
bool EstMarqueModulatrice(std::uint16_t marque);
bool EstMarqueUsage(std::uint16_t marque);
bool EstMarqueDepreciative(std::uint16_t marque);
