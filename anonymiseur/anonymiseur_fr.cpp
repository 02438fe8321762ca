/*
 * Makes French substitutes, either by drawing a word from a list or by building a random number.
 * Tire serves the word kinds and picks the list by the text's initial, so an elided l' or d'
 * before the text can still fit. A drawn word may equal the text: nothing here compares the two,
 * and AnonymiseTexte does the redrawing.
 */
#include "anonymiseur/anonymiseur_fr.h"

#include "anonymiseur/listes_substituts.h"
#include "kdt/chaine_malgray.h"

namespace {

using Liste = std::vector<kdt::ChaineN>;

const kdt::ChaineN kUn(u"1"), kS(u"s");

// The draw of the pair's list that matches the text's initial.
kdt::ChaineN Tire(const kdt::ChaineN& texte, const Liste& voyelle, const Liste& consonne,
                  kdt::ChaineN (*tirage)(const Liste&)) {
  return tirage(kdt::UniCaractere::EstVoyelleOuH(kdt::PremierCar(texte)) ? voyelle : consonne);
}

// Holding addresses instead of copies lets the table be filled whatever the order in which the
// list objects are initialised.
struct PaireGentiles {
  const Liste* voyelle;
  const Liste* consonne;
  bool pluriel;
};

// Codes 18 to 31, in order.
const PaireGentiles kGentiles[14] = {
    {&kGentilesLangueMasculinVoyelle, &kGentilesLangueMasculinConsonne, false},
    {&kGentilesLangueMasculinVoyelle, &kGentilesLangueMasculinConsonne, true},
    {&kGentilesLangueMasculinEnSVoyelle, &kGentilesLangueMasculinEnSConsonne, false},
    {&kGentilesLangueFemininVoyelle, &kGentilesLangueFemininConsonne, false},
    {&kGentilesLangueFemininVoyelle, &kGentilesLangueFemininConsonne, true},
    {&kGentilesLangueEpiceneVoyelle, &kGentilesLangueEpiceneConsonne, false},
    {&kGentilesLangueEpiceneVoyelle, &kGentilesLangueEpiceneConsonne, true},
    {&kGentilesMasculinVoyelle, &kGentilesMasculinConsonne, false},
    {&kGentilesMasculinVoyelle, &kGentilesMasculinConsonne, true},
    {&kGentilesMasculinEnSVoyelle, &kGentilesMasculinEnSConsonne, false},
    {&kGentilesFemininVoyelle, &kGentilesFemininConsonne, false},
    {&kGentilesFemininVoyelle, &kGentilesFemininConsonne, true},
    {&kGentilesEpiceneVoyelle, &kGentilesEpiceneConsonne, false},
    {&kGentilesEpiceneVoyelle, &kGentilesEpiceneConsonne, true},
};

}  // namespace

kdt::ChaineN AnonymiseurFR::SubstitueGentile(const kdt::ChaineN& texte, eCategEntite categorie) {
  kdt::ChaineN substitut(u"");
  // The range test protects the table index. Code 27 gives index 9, the masculine EnS row, which
  // is not marked plural and so gets no added s.
  if (categorie >= kCategEntiteGentilePremier && categorie <= kCategEntiteGentileDernier) {
    const PaireGentiles& p = kGentiles[categorie - kCategEntiteGentilePremier];
    substitut = Tire(texte, *p.voyelle, *p.consonne, &DonneChAleatoireDsVect);
    if (p.pluriel) substitut.AjouteFin(kS);
  }
  if (kdt::CommenceParMajuscule(texte)) substitut.MajusculisePremiereLettre();
  return substitut;
}

kdt::ChaineN AnonymiseurFR::SubstitueNumeroJour(const kdt::ChaineN& texte) {
  const int r = GenerateurNombresAleatoires::DonneInstance().DonneNombreAleatoire();
  // For a non-negative draw, r % 27 is 0 to 26 and the day 2 to 28: every month has it, and 1,
  // which French writes 1er, cannot come out. With r = 39 the day is 14, returned as 14 for the
  // text 3 and as 14e for 1er.
  kdt::ChaineN jour = kdt::DepuisNombre(2 + r % 27, 10, 0, true, false);
  if (!kdt::UniCaractere::EstChiffre(kdt::DernierCar(texte))) jour.AjouteFin(u'e');
  return jour;
}

kdt::ChaineN AnonymiseurFR::SubstitueMois(const kdt::ChaineN& texte) {
  return Tire(texte, kMoisVoyelle, kMoisConsonne, &DonneChAleatoireDsVect);
}

kdt::ChaineN AnonymiseurFR::SubstitueSansChangement(const kdt::ChaineN& texte) { return texte; }

kdt::ChaineN AnonymiseurFR::SubstitueNombre(const kdt::ChaineN& texte) {
  const kdt::ChaineN chiffres = DonneSousChaineChiffresAPartirDebut(texte);
  if (chiffres.EstVide()) return texte;
  kdt::ChaineN nombre = Anonymiseur::SubstitueFormeSpec(chiffres);
  // A drawn 1 would become 1e below, where French writes 1er, so a number from 2 to 9 takes its
  // place.
  if (kdt::Egal(nombre, kUn, kdt::kMalgrayExact))
    nombre = kdt::DepuisNombre(2 + GenerateurNombresAleatoires::DonneInstance().DonneNombreAleatoire() % 8, 10, 0, true,
                               false);
  nombre.AjouteFin(u'e');
  // The test ignores case but the added letter is small: with 47 drawn, both 21es and 21ES give
  // 47es.
  if (kdt::TerminePar(texte, kS, kdt::kMalgrayCasse)) nombre.AjouteFin(u's');
  return nombre;
}

kdt::ChaineN AnonymiseurFR::SubstituePrenom(const kdt::ChaineN& texte, eCategEntite categorie) {
  if (categorie == kCategEntitePrenomFeminin)
    return Tire(texte, kPrenomsFemininsVoyelle, kPrenomsFemininsConsonne, &DonneChAleatoireDsVect);
  if (categorie == kCategEntitePrenomMasculin)
    return Tire(texte, kPrenomsMasculinsVoyelle, kPrenomsMasculinsConsonne, &DonneChAleatoireDsVect);
  return Tire(texte, kPrenomsEpicenesVoyelle, kPrenomsEpicenesConsonne, &DonneChAleatoireDsVect);
}

kdt::ChaineN AnonymiseurFR::SubstitueNomFamille(const kdt::ChaineN& texte) {
  return Tire(texte, kNomsFamilleVoyelle, kNomsFamilleConsonne, &DonneChAleatoireDsVect);
}

kdt::ChaineN AnonymiseurFR::SubstitueNomRue(const kdt::ChaineN& texte) {
  return Tire(texte, kNomsRueVoyelle, kNomsRueConsonne, &DonneChAleatoireDsVect);
}
