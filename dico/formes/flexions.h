// Inflection-number utilities: 17 to 20 the gender-number combinations
// (masculine singular, masculine plural, feminine singular, feminine plural),
// 21 to 74 the verb inflections (verb code + 21): indicative present,
// imperfect, future and simple past (21-44), subjunctive present and
// imperfect (45-56), conditional (57-62), infinitive 63, present participle
// 64, past participle 65-68 (masculine singular, feminine singular,
// masculine plural, feminine plural), imperative 69-71, and 72-74.
//
// Pure functions; the out bytes are ORed into (the caller clears them) unless
// said otherwise.
#pragma once

#include <cstdint>
#include <vector>

#include "verbule/recherche_dico.h"

namespace rdico {

// [21 + v] for a verb code v <= 53; otherwise 17, 18, 19, 20 for the bits 0 to
// 3 of v, or [0] when none is set.
std::vector<std::uint16_t> DonneNosFlexionsPourFlexion(std::uint8_t v, bool verbe);
// 17..20 -> 1, 2, 4, 8; 21..74 -> n - 21; otherwise 0.
std::uint8_t DonneFlexionPourNoFlexion(std::uint16_t n);
bool EstFlexion72A74(std::uint16_t n);
// Bits 0 masculine, 1 feminine, 2 singular, 3 plural present in the array.
std::uint8_t ResumeGenreNombre(const ListeFlexions& flexions);
// Gender (1 masculine, 2 feminine) and number (1 singular, 2 plural) of the
// records whose region mask meets `regions`; both outs are cleared first.
void ResumeGenreNombreParRegion(const ListeFlexions& flexions, std::uint8_t& genre, std::uint8_t& nombre,
                                std::uint8_t regions);
// 4 when a singular verb form is present, 8 when a plural one is.
std::uint8_t ResumeNombreVerbe(const ListeFlexions& flexions);
void ClasseModeTemps(std::uint8_t& mode, std::uint8_t& temps, std::uint16_t n);
void ClasseNombreVerbe(std::uint8_t& nombre, std::uint16_t n);
void ClassePersonne(std::uint8_t& personne, std::uint16_t n);
void ClasseFlexionVerbe(std::uint8_t n, std::uint8_t& mode, std::uint8_t& temps, std::uint8_t& personne,
                        std::uint8_t& nombre);
// Mood, tense, person and number of every record, with the gender (1
// masculine, 2 feminine) and number (1 singular, 2 plural) of past participles.
void CombineTraitsFlexions(const ListeFlexions& flexions, std::uint8_t& mode, std::uint8_t& temps,
                           std::uint8_t& personne, std::uint8_t& nombre, std::uint8_t& genreParticipe,
                           std::uint8_t& nombreParticipe);

}  // namespace rdico
