// What lexemes and readings ask of a French dictionary form beyond its
// fields: small queries over rdico::InfoFormeDicoFrancais, kept here until the
// dictionary records answer them themselves.
//
// Pure functions of the form (ValeurComplete reads a deferred value); the
// form is used by one thread at a time.
#pragma once

#include <cstdint>

#include "dico/formes/info_forme_dico_francais.h"

// Word-level gender-number byte (bits 0 feminine only, 1 masculine only,
// 2 plural only, 3 singular only, 4, 5); 0 without a word record.
std::uint8_t OctetGenreNombreMot(const rdico::InfoFormeDicoFrancais& forme);
// The form's class byte.
std::uint8_t ClasseDeForme(const rdico::InfoFormeDicoFrancais& forme);
// The entry's value, its deferred part read first when the form can.
ValeurTrait ValeurComplete(const rdico::InfoFormeDicoFrancais& forme, const rdico::EntreeAttribut& entree);
// Weight 0-128 and integer value of an attribute value, as the dictionary
// reads them (DonnePoidsAttribut, DonneValeurEntiereAttribut).
std::uint8_t PoidsDeValeur(std::uint16_t code, const ValeurTrait& valeur);
std::int32_t ValeurEntiereDeValeur(std::uint16_t code, const ValeurTrait& valeur);
kdt::ChaineN TexteDeValeur(const ValeurTrait& valeur);
// The form's (or its word's) attribute holds the value code.
bool AttributFormeContient(rdico::InfoFormeDicoFrancais& forme, std::uint16_t attribut, std::uint16_t valeur);
// The word is of one of the special kinds (flag bit 0x400 of the word).
bool EstFormeDeGenreParticulier(const rdico::InfoFormeDicoFrancais& forme);
// One of the traits of capitalised names (306, 304, 3180, 303, 3183, 3958, 3182,
// 3181, 1172, 1318, 3725, 3892).
bool ATraitsMajuscule(rdico::InfoFormeDicoFrancais& forme);
// A locution: word flag bit 10 without bit 2.
bool EstLocutionForme(const rdico::InfoFormeDicoFrancais& forme);
// Regional marks of the form (105, 4289, 3167, 3168, 106, 3166, 107, 108).
bool ATraitRegionalForme(rdico::InfoFormeDicoFrancais& forme);
// The inflection records hold the number.
bool FormeAFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion);
std::int32_t GroupeDeFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion);
std::int32_t RegionsDeFlexion(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t flexion);
// A verb whose records hold a past-participle inflection (65-68).
bool AParticipePasseForme(const rdico::InfoFormeDicoFrancais& forme);
// A particular pronominal verb: traits 2671 and 1453, or, with
// `reciprocite`, 2066 without 2065.
bool EstPronominalParticulierForme(rdico::InfoFormeDicoFrancais& forme, bool reciprocite = false);
// The form's category takes an article (a noun, adjective, verb, adverb,
// name…, 75 with trait 1221, 129 but words 91611 and 91616, 109 only as
// fixed word «soi»). The flag is the callers' and does not change the answer.
bool EstCategoriePourArticleForme(rdico::InfoFormeDicoFrancais& forme, bool drapeau = false);
