// Determiner-noun agreement (relations 122 and 257): which of the two words is wrong,
// and the detection raised on it.
#include <cstdint>

#include "analyse/controles.h"
#include "analyse/controles_reprises.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/lexie.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "verifications/accord.h"
#include "verifications/accord_formes.h"

namespace {

bool EstNet(std::uint8_t v) { return v == 1 || v == 2; }

// A reading that a word-sequence rule proposed in place of the typed word.
bool EstPropositionDeSequence(Mot* m) { return m->DonneOrigine() == 3; }

// The determiner may take another gender or number: a row of the form table,
// or a word that varies.
bool DeterminantVarie(SArbre* d, bool nombre) {
  if (EstDeterminantAFormes(d->mot->DonneChaine())) return true;
  return nombre ? d->VarieEnNombre() : d->VarieEnGenre();
}

// Counts the votes of the group's words whose value is marked (1 or 2) on a
// word that varies: the determiner, the noun and its epithets.
struct Votes {
  int un = 0, deux = 0;
  void Ajoute(std::uint8_t v) {
    if (v == 1) ++un;
    if (v == 2) ++deux;
  }
};

template <class Lecture, class Varie>
Votes CompteGroupe(SArbre* nom, SArbre* determinant, Lecture&& lecture, Varie&& varie) {
  Votes v;
  v.Ajoute(lecture(determinant));
  v.Ajoute(lecture(nom));
  SArbre* p = nom->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if ((l.relation == 150 || l.relation == 151) && l.dependant->mot && varie(l.dependant))
      v.Ajoute(lecture(l.dependant));
  }
  return v;
}

// An exclamative or interrogative determiner: its number is not heard
// («quel» / «quels»), so its written number is no firmer than the noun's.
bool EstNombreInaudible(SArbre* d) { return d->mot->EstCategorie(61) || d->mot->EstCategorie(62); }

// «lendemain», «surlendemain», «veille»: a day told from another.
bool EstJourRelatif(const Mot* w) {
  return w->EstMotFixe(MotFixeLendemain) || w->EstMotFixe(MotFixeSurlendemain) || w->EstMotFixe(MotFixeVeille);
}

// A compound of «demi-» («demi-heure», «demi-litre»).
bool EstDemiCompose(const Mot* w) {
  static const kdt::ChaineN kDemi(u"demi-");
  return w->DonneChaine().CommencePar(kDemi);
}

// The number of the verb whose subject (relation 295) or attribute (50,
// «Quelle heure est-il ?») is the group's noun, `m` being the determiner's
// record; 0 when there is none or it is not marked.
std::uint8_t NombreDuVerbeDuSujet(Maman* m, SArbre* nom) {
  if (!m || !m->mere || m->mere->noeud != nom || !m->mere->mere) return 0;
  // Heuristic of ours: an ordinal read as the real subject or a complement
  // of time is said of the subject, in its number («Il est arrivé le
  // premiers»: «premier»).
  const bool ordinal = (m->mere->relation == 297 || m->mere->relation == 292) && nom->mot &&
                       (nom->mot->EstCategorie(75) || nom->mot->AAutreLectureDeCategorie(75));
  if (m->mere->relation != 295 && m->mere->relation != 50 && !ordinal) return 0;
  SArbre* verbe = m->mere->mere->noeud;
  const std::uint8_t n = verbe && verbe->mot ? verbe->DonneNombreLex() : 0;
  return EstNet(n) ? n : 0;
}

// «au», the preposition read in a contraction whose article follows it and
// whose plural «aux» sounds alike («du» and «des» do not).
bool EstPrepositionContracteeAu(Mot* x) {
  if (!x->EstCategorie(5) && !x->EstCategorie(6)) return false;
  static const kdt::ChaineN kFormes[] = {kdt::ChaineN("au"), kdt::ChaineN("Au"), kdt::ChaineN("AU")};
  const kdt::ChaineN& t = x->DonneChaineTexte();
  for (const kdt::ChaineN& f : kFormes)
    if (t == f) return true;
  return false;
}

// The group is the «de» complement of a numeral («deux des», «une des») or of the pronoun «l'un»
// («l'un des»), `m` being the determiner's record.
bool EstEnsembleDUnNombre(Maman* m, SArbre* nom) {
  if (!m || !m->mere || m->mere->noeud != nom || !m->mere->mere) return false;
  if (m->mere->relation == 117) return true;
  const SArbre* t = m->mere->mere->noeud;
  return m->mere->relation == 92 && t && t->mot &&
         (t->mot->EstCategorie(71) || t->mot->EstMotFixe(MotFixeUnNom) || t->mot->EstMotFixe(MotFixeUne));
}

// The group's number: the value of a word that cannot change, the singular
// with «aucun» or «nul», else the majority of the group. On a tie the number of the verb the group is the
// subject or attribute of decides with «quel» («Quels heure est-il ?»:
// «Quelle»), and with another determiner when it is the determiner's («C'est
// la lectures»: «lecture»), a singular article before the noun's «s» takes the singular; else the
// plural (the marked value).
std::uint8_t NombreDuGroupe(Maman* m, SArbre* nom, SArbre* d) {
  if (!DeterminantVarie(d, true)) return d->DonneNombreLex();
  if (!nom->VarieEnNombre()) return nom->DonneNombreLex();
  // «aucun» and «nul» take the plural only before a noun that has no singular: before one that
  // has, the group is singular («aucune réponses»: «réponse», not «aucunes»).
  if (EstMotNulDetOuAucunDet(d->mot)) return 1;
  // The complement of a numeral after a plural determiner names the set counted from: plural
  // whatever its epithets say («une des plus belle ville»: «belles villes», not «du»).
  if (d->DonneNombreLex() == 2 && EstEnsembleDUnNombre(m, nom)) return 2;
  // An epithet written alike in both numbers («gros», «gris») does not vote: the number it reads
  // now may be the one the agreement gave it from the noun.
  const Votes v = CompteGroupe(
      nom, d, [](SArbre* x) { return x->DonneNombreLex(); },
      [](SArbre* x) { return x->VarieEnNombre() && !x->mot->EstEcritPareilAuxDeuxNombres(); });
  if (v.deux == v.un) {
    if (const std::uint8_t n = NombreDuVerbeDuSujet(m, nom); n && (EstNombreInaudible(d) || n == d->DonneNombreLex()))
      return n;
    // Heuristic of ours: a day told from another («le lendemain», «la veille») is one day; its
    // plural is rare, the determiner's singular likelier than the noun's «s».
    if (EstJourRelatif(nom->mot)) return 1;
    // Heuristic of ours: after a singular determiner a half («une demi-heures») is one; the
    // noun's «s» is the slip, not the determiner.
    if (EstDemiCompose(nom->mot) && d->DonneNombreLex() == 1) return 1;
    // Heuristic of ours: a plural whose form is also a singular noun of its own («la cours»: the
    // noun «cours») is the homophone singular mistyped; the determiner's singular is likelier.
    if (nom->DonneNombreLex() == 2 && d->DonneNombreLex() == 1 && AutreLectureDuNomAccordee(nom, 3, 1)) return 1;
    // Heuristic of ours: after a singular article («face à la villes», «avec la directions») the noun's
    // «s» is the likelier slip, unless a plural verb has the group for its subject («Le développeurs
    // publient»).
    // Not for the article of «au», whose plural sounds alike («parlé au victimes»: «aux»; «du vendeurs»
    // is «vendeur»), nor for «le» or «la» unelided before the noun, already wrong in the singular («le
    // enfants»; «l'emplois» is «emploi»), nor for a word in capitals, an acronym whose «S» may be its own
    // («le PTS»). «votre» and «notre» count with the articles («de votre fidélités»: «fidélité»).
    const kdt::ChaineN& formeD = d->mot->DonneChaineTexte();
    const bool elide = !formeD.EstVide() && kdt::UniCaractere::EstApostrophe(formeD[formeD.Longueur() - 1]);
    if (nom->DonneNombreLex() == 2 && d->DonneNombreLex() == 1 && !EstNombreInaudible(d) &&
        (d->ATrait(1064) || d->ATrait(1066) || d->mot->EstMotFixe(MotFixeVotreDet) ||
         d->mot->EstMotFixe(MotFixeNotreDet)) && !d->mot->TrouveMotAGauche(EstPrepositionContracteeAu, false, false) &&
        !(d->ATrait(1066) && !elide && nom->mot->PermetElision() && d->mot->DonneFin() == nom->mot->DonneDebut()) &&
        nom->mot->DonneEtatCasse() != 2 && NombreDuVerbeDuSujet(m, nom) != 2)
      return 1;
    // Heuristic of ours: «leurs» before a singular noun is the possessive «leur» mistyped, the two
    // alike to the ear, when a singular verb has the group for its subject («Leurs maison est
    // grande») or the group stands alone («Leurs maison»); elsewhere the noun's «s» may be missing.
    const bool groupeSeul = m && m->mere && m->mere->noeud == nom && !m->mere->mere;
    if (nom->DonneNombreLex() == 1 && d->DonneNombreLex() == 2 && d->mot->EstCategorie(53) &&
        d->mot->DonneFormeCanonique().Vue() == u"leur" && (groupeSeul || NombreDuVerbeDuSujet(m, nom) == 1))
      return 1;
  }
  return v.deux >= v.un ? 2 : 1;
}

// Heuristic of ours: the gender of the verb an ordinal is set forth by
// (relation 142) or is the real subject of (297), `m` being the
// determiner's record: the ordinal is said of the subject («Elle est
// arrivée la premier»: «première»); 0 when there is none or it is not marked.
std::uint8_t GenreDuVerbeDeLOrdinal(Maman* m, SArbre* nom) {
  if (!m || !m->mere || m->mere->noeud != nom || !m->mere->mere || !nom->mot) return 0;
  if (m->mere->relation != 142 && m->mere->relation != 297) return 0;
  if (!nom->mot->EstCategorie(75) && !nom->mot->AAutreLectureDeCategorie(75)) return 0;
  SArbre* verbe = m->mere->mere->noeud;
  const std::uint8_t g = verbe && verbe->mot ? verbe->DonneGenreLex() : 0;
  return EstNet(g) ? g : 0;
}

// The group's gender: the noun's when it has one gender, else the majority,
// the noun's on a tie (the determiner's for a noun whose genders are two
// words: «la capital» is «la capitale», or that agrees with the verb's
// subject for an ordinal).
std::uint8_t GenreDuGroupe(Maman* m, SArbre* nom, SArbre* d) {
  const std::uint8_t g = nom->DonneGenreLex();
  if (!nom->VarieEnGenre()) return g;
  if (!DeterminantVarie(d, false)) return d->DonneGenreLex();
  const Votes v = CompteGroupe(
      nom, d, [](SArbre* x) { return x->DonneGenreLex(); }, [](SArbre* x) { return x->VarieEnGenre(); });
  if (v.un == v.deux && GenreDuVerbeDeLOrdinal(m, nom) == d->DonneGenreLex()) return d->DonneGenreLex();
  if (v.un == v.deux) return nom->ATrait(kTraitGenresDeDeuxMots) ? d->DonneGenreLex() : g;
  return v.deux > v.un ? 2 : 1;
}

const char* NomDetectionDeterminant(std::uint8_t genre, std::uint8_t nombre) {
  if (genre == 1)
    return nombre == 1   ? "AccordDetNom_DetAuMascSing"
           : nombre == 2 ? "AccordDetNom_DetAuMascPlur"
                         : "AccordDetNom_DetAuMasc";
  if (genre == 2)
    return nombre == 1   ? "AccordDetNom_DetAuFemSing"
           : nombre == 2 ? "AccordDetNom_DetAuFemPlur"
                         : "AccordDetNom_DetAuFem";
  return nombre == 1 ? "AccordDetNom_DetAuSing" : nombre == 2 ? "AccordDetNom_DetAuPlur" : nullptr;
}

}  // namespace

std::uint8_t GenreDesEpithetesAvant(SArbre* nom, SArbre* d) {
  std::uint8_t genre = 0;
  SArbre* p = nom->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* e = p->liens[i].dependant;
    if (p->liens[i].relation != 151 || !e->mot || e->DonneDebut() < d->DonneFin() || !e->VarieEnGenre()) continue;
    const std::uint8_t g = e->DonneGenreLex();
    if (!EstNet(g) || (genre && g != genre)) return 0;
    genre = g;
  }
  return genre;
}

namespace {

// An epithet of the noun (relation 150 or 151) that varies in gender is masculine.
bool EpitheteAuMasculin(SArbre* nom) {
  SArbre* p = nom->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* e = p->liens[i].dependant;
    if ((p->liens[i].relation == 150 || p->liens[i].relation == 151) && e->mot && !e->EstCoordination() &&
        e->VarieEnGenre() && e->mot->DonneGenre() == 1)
      return true;
  }
  return false;
}

}  // namespace

std::uint8_t GenreDAccordDuNom(SArbre* nom, bool apresLeNom) {
  const std::uint8_t g = nom->DonneGenreLex();
  if (!nom->mot || !nom->mot->EstCategorie(45)) return g;
  if (nom->ATrait(kTraitFemininDeMetier) && EpitheteAuMasculin(nom)) return 1;
  // The trait holds whatever gender the reading was narrowed to by the epithet.
  const bool rare = nom->ATrait(kTraitMasculinRare);
  // Before the noun, the epithet and the determiner agree with each other
  // («Quelles beaux enfants»: «Quels»), which the determiner's check reports.
  if (!apresLeNom && !rare) return g;
  if (nom->mot->DonneGenre() != 3 && !rare) return g;
  SArbre* d = nom->DonneDependantGauche(122);
  if (d && d->mot && !d->EstCoordination() && (!apresLeNom || !GenreDesEpithetesAvant(nom, d))) {
    // The form tells the gender where it has one: none for «mon», «ton»,
    // «son» or «l'» before a vowel.
    const kdt::ChaineN& forme = d->mot->DonneChaineTexte();
    const std::uint8_t gD =
        EstDeterminantAFormes(forme)
            ? GenreDeLaForme(forme, d->mot->DonneFin() == nom->mot->DonneDebut() && nom->mot->PermetElision())
            : d->DonneGenreLex();
    // Before the noun, a determiner that has a gender agrees with the
    // epithet, which the determiner's check reports; one without leaves the
    // usual gender («les meilleures crêpes»).
    if (!apresLeNom) return EstNet(gD) ? g : 2;
    if (EstNet(gD) && DeterminantVarie(d, false)) return gD;
  }
  // A person noun of both genders keeps both after a plural determiner,
  // which never tells the gender («Les aides dévoués sont partis»); in the
  // singular the usual sense stays («ton aide précieux»: «précieuse»).
  const bool personnesAuPluriel = d && d->DonneNombreLex() == 2 && EstNomDePersonne(nom->mot);
  return rare && !personnesAuPluriel ? 2 : g;
}

bool SArbre::VarieEnNombre() const { return mot && mot->VarieEnNombre(); }
bool SArbre::VarieEnGenre() const { return mot && mot->VarieEnGenre(); }

bool SArbre::EstDeterminantDistributifSingulier() {
  if (!mot) return false;
  if (mot->EstMotFixe(MotFixeAucunDet) || mot->EstMotFixe(MotFixePasUn) || mot->EstMotFixe(MotFixeNulDet)) return true;
  // The lexicon gives articles, demonstratives and possessives one entry per
  // number («le» and «les»): they vary in number all the same.
  for (std::int32_t t : {1064, 1066, 1067, 1068, 1072})
    if (ATrait(t)) return false;
  return DonneNombreLex() == 1 && !VarieEnNombre();
}

bool SArbre::AdmetAccordDeterminant(SArbre* d, std::uint16_t relationTete) {
  if (!d || !mot || !d->mot || EstCoordination() || d->EstCoordination()) return false;
  // A common noun, an ordinal standing for one («arrivés les premiers») or a superlative adjective
  // standing for one («les plus modestes», not the epithet «la documentation la plus simple»), and a
  // plain, exclamative, interrogative or indefinite determiner («quel», «certain»).
  const Mot* w = d->mot;
  const bool superlatifNominal = mot->EstCategorie(51) && DonneDependantGauche(20) && relationTete != 150;
  if (!(mot->EstCategorie(45) || mot->EstCategorie(75) || superlatifNominal) ||
      !(w->EstCategorie(53) || w->EstCategorie(61) || w->EstCategorie(62) || w->EstCategorie(63)))
    return false;
  if (relationTete == 14 || d->ATraitSyntaxique(36) || ATraitSyntaxique(36)) return false;
  Maman lien{nullptr, d, 122, 0, 0};
  return !ExclutAccordFinalDeterminant(d, &lien);
}

const TypeDeDetectionFR* SArbre::ChoisitDetectionAccordDetNom(bool genreChange, bool nombreChange) {
  const std::uint8_t g = DonneGenreLex();
  const std::uint8_t n = DonneNombreMotVariable(this);
  const char* nom = nullptr;
  if (genreChange && nombreChange) {
    if (g == 2)
      nom = n == 2 ? "AccordDetNom_NomAuFemPlur" : "AccordDetNom_NomAuFemSing";
    else
      nom = n == 2 ? "AccordDetNom_NomAuMascPlur" : "AccordDetNom_NomAuMascSing";
  } else if (genreChange) {
    nom = g == 2 ? "AccordDetNom_NomAuFem" : "AccordDetNom_NomAuMasc";
  } else if (nombreChange) {
    nom = n == 2 ? "AccordDetNom_NomAuPlur" : "AccordDetNom_NomAuSing";
  }
  return nom ? TypeDetectionArbre(nom) : nullptr;
}

namespace {

// A cardinal numeral above one, in letters or in digits, before a singular
// noun that varies in number («deux chat», «3 enfant»): the noun takes the
// plural, except a month after its day in digits or the way of an address
// after the house number.
bool AccordeNumeralNom(Maman* m, SArbre* nom, SArbre* d) {
  if (!nom->mot || !d->mot || !nom->mot->EstCategorie(45) || nom->EstCoordination()) return false;
  const bool chiffres = d->mot->EstCategorie(69);
  if (!chiffres && !d->mot->EstCategorie(71)) return false;
  const bool plusieurs = chiffres ? d->mot->DonneValeurNumerique() >= 2 : d->DonneNombreLex() == 2;
  if (!plusieurs || nom->DonneNombreLex() != 1 || !nom->VarieEnNombre()) return true;
  // A noun written alike in both numbers («six mois») has no plural to take.
  if (nom->mot->EstEcritPareilAuxDeuxNombres()) return true;
  // A number with its symbol counts no noun after it («2 % face au yen»).
  if (chiffres && d->DonneDependantDroite(300)) return true;
  // A day of the month before its month («le 14 juillet»), in letters after
  // a weekday («le samedi vingt juin»).
  if (chiffres && nom->AInfoFlexion(1711)) return true;
  // The number of a house before the way of its address and its name («3
  // rue de la Paix»).
  if (chiffres && nom->ATrait(1183)) {
    SArbre* complement = nom->DonneDependantDroite(92);
    if ((complement && complement->DonneDependantGauche(249) && complement->MotCommenceParMajuscule()) ||
        nom->DonneDependantDroite(209))
      return true;
  }
  // A numbered item and the page of its list («les exercices 3 et 4 page 52»,
  // «l'exercice quatre page douze»): the numeral closes a reference after a
  // noun or «et», and the noun after it opens the next one with its own number.
  if (nom->mot->TrouveMotADroite(EstCategNumeralCardinalOuNombre69, false, true) &&
      d->mot->TrouveMotAGauche([](Mot* w) { return w->EstCategorie(45) || w->EstCategorie(157); }, false, true))
    return true;
  if (!chiffres && nom->AInfoFlexion(1711)) {
    if (d->mot->TrouveMotAGauche([](Mot* w) { return w->EstCategorie(45) && w->AInfoFlexionSauf(1664); }, false,
                                 false))
      return true;
  }
  if (d->ATraitSyntaxique(36) || nom->ATraitSyntaxique(36) || EstLectureDouteusePourAccord(nom)) return true;
  if (AutreLectureDuNomAccordee(nom, nom->DonneGenreLex(), 2)) return true;
  nom->ImposeNombre(2, false);
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordDetNom_AuPlurAvecNumeral"))
    nom->SignaleDetection(type, d, 10, nullptr, m);
  return true;
}

// The quantity adverb that «de» follows, a dependant of the group's head
// («J'ai beaucoup de chose»), or none; `m` is the determiner's record.
SArbre* AdverbeDeQuantiteAvant(Maman* m, SArbre* d) {
  if (!m || !m->mere || !m->mere->mere || !m->mere->mere->noeud) return nullptr;
  SArbre* tete = m->mere->mere->noeud->DonneNoeudPorteur();
  for (int i = 0; i < tete->nbLiens; ++i) {
    SArbre* a = tete->liens[i].dependant;
    if (!a->mot || a->mot->DonneFin() != d->mot->DonneDebut()) continue;
    for (NoMotFixe f : {MotFixeBeaucoupAdv, MotFixeTrop, MotFixePeuAdv, MotFixeAssez, MotFixeTant, MotFixeAutant,
                        MotFixePlein})
      if (a->mot->EstMotFixe(f)) return a;
  }
  return nullptr;
}

// A count noun surely in the singular: a form in «s», «x» or «z» serves both
// numbers («temps», «prix») and settles nothing; a mass noun (trait 1069)
// stays singular («beaucoup de monde», «peu de sucre»).
bool EstNomComptableAuSingulier(SArbre* nom) {
  const kdt::ChaineN& forme = nom->mot->DonneChaineTexte();
  const char16_t fin = forme.EstVide() ? u'\0' : forme[forme.Longueur() - 1];
  return nom->DonneNombreLex() == 1 && fin != u's' && fin != u'x' && fin != u'z' && nom->VarieEnNombre() &&
         !nom->ATrait(1069) && !nom->ATraitSyntaxique(36) && !EstLectureDouteusePourAccord(nom) &&
         !AutreLectureDuNomAccordee(nom, nom->DonneGenreLex(), 2);
}

// A count noun in the singular after a quantity adverb and «de» takes the
// plural («beaucoup de chose»: «choses»); a mass noun (trait 1069) stays
// singular («beaucoup de monde», «peu de sucre»).
bool AccordeQuantiteDeNom(Maman* m, SArbre* nom, SArbre* d) {
  if (!nom->mot || !d->mot || !nom->mot->EstCategorie(45) || nom->EstCoordination()) return false;
  SArbre* adverbe = nullptr;
  if (d->mot->EstCategorie(53)) {
    if (!EstDeterminantDe(d->mot)) return false;
    adverbe = AdverbeDeQuantiteAvant(m, d);
  } else if (d->mot->EstCategorie(55) && d->DonneDependantDroite(170) && EstDansListe(d->mot, kListeQuantitesAvantDe) &&
             d->mot->CommenceParMinuscule()) {
    // The determiner locutions «peu de», «beaucoup de», «trop de», «assez de»;
    // Departure: and the familiar «plein de» («plein de question»: «questions»).
    // Heuristic of ours: one opening the sentence («Trop de bavardage nuisent») leaves the number to the verb.
    adverbe = d;
  }
  if (!adverbe || !EstNomComptableAuSingulier(nom)) return false;
  nom->ImposeNombre(2, false);
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordDeN_Pluriel"))
    nom->SignaleDetection(type, adverbe, 10, nullptr, m);
  return true;
}

// «aucun» and «nul» take the plural only before a noun that has no singular
// («aucuns frais», «aucunes funérailles»): before one that has, both go to
// the singular («aucunes nouvelles»: «aucune nouvelle»).
bool AccordeAucunAuSingulier(Maman* m, SArbre* nom, SArbre* d) {
  if (!d->mot || !EstMotNulDetOuAucunDet(d->mot)) return false;
  // A form of both numbers («frais») is no plural of a singular.
  if (d->DonneNombreLex() != 2 || nom->mot->DonneNombre() != 2 || !nom->VarieEnNombre() || nom->ATraitSyntaxique(36) ||
      EstLectureDouteusePourAccord(nom) ||
      nom->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->EstCategorie(45) && x->DonneNombre() == 3; },
                                    nullptr))
    return false;
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordDetAucun_Singulier2"))
    d->SignaleDetection(type, nom, 10, nullptr, m);
  nom->ImposeNombre(1, false);
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordDetNom_NomAuSing_Aucun"))
    nom->SignaleDetection(type, d, 10, nullptr, m);
  return true;
}

// A coordination member that a determiner before the first member may stand for.
bool PeutPartagerDeterminant(SArbre* n) {
  return !n->mot || n->mot->EstCategorie(45) || n->mot->EstCategorie(68) || n->mot->EstCategorie(51) ||
         n->mot->EstCategorie(208);
}

// The noun of the complement in «de» of a noun filed among those that lend
// it their determiner, when its gender is marked; else null.
SArbre* ComplementPorteur(SArbre* nom) {
  if (!nom->mot || !EstDansListe(nom->mot, kListeNomsPretantLeurDeterminant)) return nullptr;
  SArbre* c = nom->DonneDependantDroite(92);
  if (!c || !c->mot || !c->mot->EstCategorie(45) || !EstNet(c->DonneGenreLex())) return nullptr;
  SArbre* de = c->DonneDependantGauche(249);
  return de && de->mot && de->mot->EstCategorie(6) ? c : nullptr;
}

// The agreement of a determiner with its noun; with «noyauFixe», the noun
// keeps its gender and number and only the determiner may change.
void AccordeAvecNom(Maman* m, SArbre* nom, SArbre* d, bool complet, bool noyauFixe) {
  if (!complet || !nom || !d) return;
  // A member of a noun coordination that the walk made current («un café et
  // deux croissant»): the member is the noun. The first member's determiner
  // may stand for the whole group («vos nom et adresse»): only a numeral
  // asks that member for its number, unless a later member has a determiner
  // of its own («des table et des chaises») or, being neither a noun nor an
  // adjective, can take none («à quel heure et avec qui»).
  if (nom->EstCoordination() && nom->DonneNoeudPorteur() != nom) {
    SArbre* membre = nom->DonneNoeudPorteur();
    bool premier = true;
    for (int i = 0; i < nom->nbLiens; ++i) {
      if (nom->liens[i].relation != 2) continue;
      SArbre* autre = nom->liens[i].dependant;
      if (autre->DonneDebut() < membre->DonneDebut() ||
          (autre->DonneDebut() > membre->DonneDebut() && (autre->DonneDependantGauche(122) || !PeutPartagerDeterminant(autre))))
        premier = false;
    }
    nom = membre;
    if (premier) {
      AccordeNumeralNom(m, nom, d);
      return;
    }
  }
  if (AccordeNumeralNom(m, nom, d) || AccordeQuantiteDeNom(m, nom, d)) return;
  if (!nom->AdmetAccordDeterminant(d, m && m->mere ? m->mere->relation : 0)) return;
  if (AccordeAucunAuSingulier(m, nom, d)) return;
  std::uint8_t gD = d->DonneGenreLex();
  const std::uint8_t nD = d->DonneNombreLex();
  // The form tells the gender where the settled features may not («mon» before a consonant).
  if (nom->mot && d->mot->DonneFin() == nom->mot->DonneDebut())
    if (const std::uint8_t g = GenreDeLaForme(d->mot->DonneChaineTexte(), nom->mot->PermetElision())) gD = g;
  std::uint8_t gN = nom->DonneGenreLex();
  const std::uint8_t nN = nom->DonneNombreLex();
  // Heuristic of ours: a noun whose feminine is a trade's word («espace») is
  // masculine once an epithet says so: «une grande espace vert» is «un grand
  // espace», while «une espace fine» is typography's.
  // So is it after a form of «quel» that must change in number anyway: its
  // four forms sound alike, so its gender tells nothing («Quelle livres
  // as-tu lus»: «Quels»).
  const bool quel = (d->mot->EstMotFixe(MotFixeQuelDetInterr) || d->mot->EstMotFixe(MotFixeQuelDetExclam)) &&
                    EstNet(nD) && EstNet(nN) && nD != nN;
  const bool usuel = nom->ATrait(kTraitFemininDeMetier) && (EpitheteAuMasculin(nom) || quel);
  if (usuel) {
    gN = 1;
    if (nom->DonneGenreLex() != 1) nom->ImposeGenre(1, false);
  }
  // A noun that lends its determiner to the noun of its complement in «de»
  // («une drôle d'idée», «quel drôle de type»): the determiner takes that noun's gender.
  SArbre* porteur = ComplementPorteur(nom);
  const std::uint8_t gC = porteur ? porteur->DonneGenreLex() : 0;
  if (gC) gN = gC;
  // A noun of both genders: the group's gender is its epithets'.
  const std::uint8_t gE = gN == 3 ? GenreDesEpithetesAvant(nom, d) : 0;
  if (gE) gN = gE;
  const bool nombreDiffere = EstNet(nD) && EstNet(nN) && nD != nN;
  const bool genreDiffere = EstNet(gD) && EstNet(gN) && gD != gN;
  if (!nombreDiffere && !genreDiffere) return;
  // «une fois» read as the plural of «foi»: the other reading agrees.
  if (AutreLectureDuNomAccordee(nom, gD, nD)) {
    // A correction of the typed word that disagrees with its determiner where
    // another one agrees («les écolle»: «écoles» rather than «école»): the
    // tree that took it gives way, as does the typed word where the
    // agreeing reading is its homophone («la gène»: «gêne»).
    if (nom->mot->DonneAttributOctet() != 0)
      MultipliePoidsArbre(nom, m, 40, "correction discordante");
    else
      CedeAuHomophoneAccorde(nom, m, gD, nD);
    return;
  }
  if (EstLectureDouteusePourAccord(nom)) return;
  // Heuristic of ours: after a comma, «le», «la» or «les» right before a
  // word that is also a verb is more likely that verb's object pronoun
  // («il lit le livre, le place sur l'étagère»): the tree that reads a
  // determiner at odds with its noun gives way. Not when the group is the
  // subject of a verb in the determiner's number («Hier, les porte sont
  // fermées»): the pronoun would leave that verb without its subject.
  if (nom->mot && d->mot->DonneFin() == nom->mot->DonneDebut() && d->mot->AAutreLectureDeCategorie(148) &&
      nom->mot->AAutreLectureDeCategorie(151) && ArbreEstMotPrecedentCategVirgule(d) &&
      !(EstNet(nD) && NombreDuVerbeDuSujet(m, nom) == nD))
    MultipliePoidsArbre(nom, m, 40, "pronom objet lu comme determinant");
  // The typed word is more likely the homophone a word-sequence rule
  // proposes for it («Mes parents son malades»: «sont») than a noun at odds
  // with its determiner: the tree that took the noun gives way.
  if (nom->mot->TrouveMotSelon(EstPropositionDeSequence, false, true))
    MultipliePoidsArbre(nom, m, 40, "homophone propose");
  const std::uint8_t nombre = !nombreDiffere ? 0 : noyauFixe ? nN : NombreDuGroupe(m, nom, d);
  const std::uint8_t genre = !genreDiffere ? 0 : noyauFixe || gC || gE || usuel ? gN : GenreDuGroupe(m, nom, d);
  // The determiner: the values of the group it lacks.
  const std::uint8_t genreDet = genreDiffere && gD != genre && DeterminantVarie(d, false) ? genre : 0;
  const std::uint8_t nombreDet = nombreDiffere && nD != nombre && DeterminantVarie(d, true) ? nombre : 0;
  if (const char* type = NomDetectionDeterminant(genreDet, nombreDet))
    d->SignaleDetectionEntre(nullptr, TypeDetectionArbre(type), porteur ? porteur : nom, 10, nullptr, m);
  // The noun: the values it lacks, forced before the choice of the detection.
  const bool genreNom = genreDiffere && gN != genre && nom->VarieEnGenre();
  const bool nombreNom = nombreDiffere && nN != nombre && nom->VarieEnNombre();
  if (genreNom) nom->ImposeGenre(genre, false);
  if (nombreNom) nom->ImposeNombre(nombre, false);
  if (genreNom || nombreNom)
    if (const TypeDeDetectionFR* type = nom->ChoisitDetectionAccordDetNom(genreNom, nombreNom))
      nom->SignaleDetection(type, d, 10, nullptr, m);
}

}  // namespace

void AccordeNumeralQuantifiant(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* numeral, bool complet,
                               std::int32_t) {
  if (!complet || !nom || !numeral) return;
  // Only after a plural determiner («les trois», «mes deux»; not «au 25 rue»), and not in «tous les deux», which
  // stands for persons rather than determining the noun after it.
  SArbre* determinant = nom->DonneDependantGauche(122);
  if (!determinant || !determinant->mot || determinant->DonneNombreLex() != 2) return;
  Mot* avant = determinant->mot->TrouveMotAGauche([](Mot*) { return true; }, false, false);
  if (avant && EstFormeDeTout(avant)) return;
  AccordeNumeralNom(m, nom, numeral);
}

void AccordeMontantNom(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* montant, bool complet, std::int32_t) {
  if (!complet || !nom || !montant || !nom->mot || !montant->mot) return;
  if (montant->mot->DonneFin() > nom->mot->DonneDebut()) return;
  AccordeNumeralNom(m, nom, montant);
}

namespace {

// Heuristic of ours: what may follow the while of «quelque temps» and say
// where, how or since when it was: a clause in «que» («quelques temps que je
// l'attends»), a group in a preposition other than «de» («quelques temps à
// Paris», «chez eux»), and «de cela» («il y a quelques temps de ça»). A group
// in «de» («de l'indicatif»), an infinitive («à apprendre») or a bare word
// that also reads as an adjective («en commun») may count tenses.
bool EstCadreDeLaDuree(SArbre* x) {
  if (SArbre* que = x->DonneDependantGauche(292))
    return que->mot && (que->mot->EstMotFixe(MotFixeQuePronRel) || que->mot->EstMotFixe(MotFixeQueConj));
  SArbre* intro = x->DonneIntroducteur();
  if (!intro || !intro->mot) return false;
  if (intro->mot->EstMotFixe(MotFixeDePrep)) return EstCaOuCela(x->mot) || x->mot->AAutreLectureDeCategorie(119);
  return !x->mot->EstVerbe() && !(x->mot->AAutreLectureDeCategorie(51) && !x->DonneDependantGauche(122));
}

// Heuristic of ours: «quelques temps» is the fixed «quelque temps» (a while:
// «depuis quelques temps», «il a quelques temps libre»), unless something
// after «temps» makes it a count of tenses or moments: a plural-only epithet
// or a complement other than the while's («quelques temps forts», «quelques
// temps de l'indicatif»). «quelque» and «temps» take the singular.
bool EstQuelquesTempsFige(SArbre* nom, SArbre* d, bool complet) {
  const bool quelques = d->mot->EstMotFixe(MotFixeQuelqueDet) || d->mot->EstMotFixe(MotFixeQuelqueDetIndef) ||
                        d->mot->EstMotFixe(MotFixeQuelqueAdj);
  if (!complet || !quelques || !nom->mot->EstMotFixe(MotFixeTemps) || d->DonneNombreLex() != 2) return false;
  for (int i = 0; i < nom->nbLiens; ++i) {
    SArbre* x = nom->liens[i].dependant;
    // After a determiner («les quelques temps forts») it is a count.
    if (x && x != d && nom->liens[i].relation == 122) return false;
    // Its own punctuation («depuis quelques temps, il pleut») says nothing.
    if (!x || !x->mot || x->DonneDebut() < nom->mot->DonneDebut() || x->mot->EstCategorie(180) ||
        x->mot->EstCategorie(184))
      continue;
    // «quelques temps après» is a while too, the adverb read as a noun included.
    if (x->mot->EstCategorie(35) || x->mot->AAutreLectureDeCategorie(35) || EstCadreDeLaDuree(x)) continue;
    const bool epithete = x->mot->EstCategorie(51) || x->mot->EstCategorie(205) || x->mot->EstCategorie(208);
    if (!epithete || x->mot->DonneNombre() == 2) return false;
  }
  return true;
}

bool AccordeQuelqueTemps(Maman* m, SArbre* nom, SArbre* d, bool complet) {
  if (!EstQuelquesTempsFige(nom, d, complet)) return false;
  nom->ImposeNombre(1, false);
  d->ImposeNombre(1, false);
  if (const TypeDeDetectionFR* t = TypeDetectionArbre("AccordQuelquesTemps_Singulier"))
    d->SignaleDetection(t, nom, 10, nullptr, m);
  return true;
}

}  // namespace

// Heuristic of ours: the plural-only adjective «quelques» read on a bare
// «temps» («il y a quelques temps, je l'ai vu», «quelques temps après») is
// the determiner of the fixed «quelque temps»: its tree gives way to the
// determiner's, which makes the finding.
bool AccordeQuelquesTempsEpithete(Maman* m, SArbre* nom, SArbre* a, bool complet) {
  if (!a->mot || !nom->mot || !a->mot->EstCategorie(51) || !EstQuelquesTempsFige(nom, a, complet)) return false;
  MultipliePoidsArbre(a, m, 40, "«quelques» adjectif sur «temps» nu");
  return true;
}

namespace {

// A past participle standing for a noun after its determiner («la préférée»,
// «les invités») takes the gender and number the determiner's form shows.
// True when the participle was so read.
bool AccordeParticipeDetermine(Maman* m, SArbre* participe, SArbre* d) {
  if (!participe->mot || !d->mot || participe->EstCoordination() || d->EstCoordination() ||
      !participe->mot->EstCategorie(208) || !d->mot->EstCategorie(53) ||
      d->mot->DonneFin() != participe->mot->DonneDebut())
    return false;
  const std::uint8_t gD = GenreDeLaForme(d->mot->DonneChaineTexte(), participe->mot->PermetElision());
  const std::uint8_t nD = d->DonneNombreLex();
  const std::uint8_t gP = participe->DonneGenreLex(), nP = participe->DonneNombreLex();
  const bool genre = EstNet(gD) && EstNet(gP) && gD != gP && participe->VarieEnGenre();
  const bool nombre = EstNet(nD) && EstNet(nP) && nD != nP && participe->VarieEnNombre();
  if (genre) participe->ImposeGenre(gD, false);
  if (nombre) participe->ImposeNombre(nD, false);
  if (genre || nombre)
    if (const TypeDeDetectionFR* type = participe->ChoisitDetectionAccordDetNom(genre, nombre))
      participe->SignaleDetection(type, d, 10, nullptr, m);
  return true;
}

}  // namespace

void AccordeDeterminantNom(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* d, bool complet, std::int32_t) {
  if (d && nom && d->mot && nom->mot && AccordeQuelqueTemps(m, nom, d, complet)) return;
  // «Elle est tout heureuse»: «tout» before a word that elides and also reads as an adjective is the
  // adverb, which stays as it is there.
  if (d && nom && d->mot && nom->mot && EstFormeDeTout(d->mot) && d->DonneGenreLex() == 1 &&
      d->DonneNombreLex() == 1 && nom->mot->PermetElision() && nom->mot->AAutreLectureDeCategorie(51))
    return;
  if (complet && d && nom && AccordeParticipeDetermine(m, nom, d)) return;
  AccordeAvecNom(m, nom, d, complet, false);
}

namespace {

// «tout» counting a cardinal numeral above one counts them all, in the
// plural; the gender is that of the subject the numeral stresses («Elles sont
// venues toutes les deux»), else the typed one.
void SignaleToutDuNumeral(Maman* m, SArbre* nombre, SArbre* tout) {
  std::uint8_t genre = 0;
  Maman* lien = m ? m->mere : nullptr;
  SArbre* verbe = lien && lien->relation == 310 && lien->mere ? lien->mere->noeud : nullptr;
  SArbre* sujet = verbe ? verbe->DonneDependantGauche(295) : nullptr;
  const std::uint8_t gS = sujet && sujet->mot ? sujet->DonneGenreLex() : 0;
  const std::uint8_t gT = tout->DonneGenreLex();
  // The numeral of both genders takes the subject's, which its determiner's form reads.
  if (EstNet(gS) && nombre->DonneGenreLex() == 3) nombre->ImposeGenre(gS, false);
  if (EstNet(gS) && EstNet(gT) && gS != gT) genre = gS;
  const std::uint8_t pluriel = tout->DonneNombreLex() == 1 && DeterminantVarie(tout, true) ? 2 : 0;
  if (const char* type = NomDetectionDeterminant(genre, pluriel))
    tout->SignaleDetectionEntre(nullptr, TypeDetectionArbre(type), nombre, 10, nullptr, m);
}

// «tout les deux» → «tous les deux»: «tout» before the numeral's article.
bool AccordeToutNumeral(Maman* m, SArbre* nombre, SArbre* tout) {
  if (!nombre->mot || !nombre->mot->EstCategorie(71) || !tout->mot) return false;
  SArbre* article = nombre->DonneDependantGauche(122);
  if (article && article->mot && article->mot->EstCategorie(53) && nombre->DonneNombreLex() == 2)
    SignaleToutDuNumeral(m, nombre, tout);
  return true;
}

}  // namespace

void AccordeToutNom(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* tout, bool complet, std::int32_t) {
  if (complet && nom && tout && AccordeToutNumeral(m, nom, tout)) return;
  SArbre* determinant = nom ? nom->DonneDependantGauche(122) : nullptr;
  // Heuristic of ours: «Ils ont tout les deux raison»: a tree that hung «tout
  // les deux» on the noun after it still reads «tout» before a plural article
  // and a numeral above one, which count them all: «tous».
  SArbre* numeral = nom ? nom->DonneDependantGauche(215) : nullptr;
  if (complet && tout && tout->mot && determinant && determinant->mot && determinant->mot->EstCategorie(53) &&
      determinant->DonneNombreLex() == 2 && numeral && numeral->mot && numeral->mot->EstCategorie(71) &&
      numeral->DonneNombreLex() == 2 && tout->DonneNombreLex() == 1 && DeterminantVarie(tout, true)) {
    // The gender is the subject's of the verb the noun depends on («Elles ont tout les deux tort»: «toutes»).
    SArbre* verbe = m && m->mere && m->mere->mere ? m->mere->mere->noeud : nullptr;
    SArbre* sujet = verbe ? verbe->DonneDependantGauche(295) : nullptr;
    const std::uint8_t gS = sujet && sujet->mot ? sujet->DonneGenreLex() : 0;
    const std::uint8_t genre = EstNet(gS) && gS != tout->DonneGenreLex() ? gS : 0;
    if (EstNet(gS) && numeral->DonneGenreLex() == 3) numeral->ImposeGenre(gS, false);
    tout->SignaleDetectionEntre(nullptr, TypeDetectionArbre(NomDetectionDeterminant(genre, 2)), numeral, 10, nullptr,
                                m);
    return;
  }
  // «tout» in the singular right before a bare numeral above one that
  // determines the noun («Ils ont tout deux raison»): «tous deux» stresses the
  // subject, and this tree gives way to the one that reads it so.
  SArbre* cardinal = determinant && determinant->mot && determinant->mot->EstCategorie(71) ? determinant : nullptr;
  if (complet && cardinal && tout && tout->mot && tout->DonneNombreLex() == 1 && cardinal->DonneNombreLex() == 2 &&
      tout->mot->DonneFin() == cardinal->mot->DonneDebut()) {
    MultipliePoidsArbre(tout, m, 60, "tout devant un numéral nu");
    return;
  }
  // Heuristic of ours: an adjective standing for a noun after a singular
  // determiner («tous son possible», «toute le nécessaire»): «tout» takes
  // the determiner's number, and the adjective's masculine.
  if (complet && tout && tout->mot && nom && nom->mot && nom->mot->EstCategorie(51) && !nom->EstCoordination() &&
      determinant && determinant->mot && determinant->mot->EstCategorie(53) && determinant->DonneNombreLex() == 1 &&
      tout->mot->DonneFin() == determinant->mot->DonneDebut() && (nom->DonneGenreLex() & 1) &&
      EstFormeDeTout(tout->mot)) {
    const std::uint8_t genre = tout->DonneGenreLex() == 2 ? 1 : 0;
    const std::uint8_t nombre = tout->DonneNombreLex() == 2 ? 1 : 0;
    if (const char* type = NomDetectionDeterminant(genre, nombre))
      tout->SignaleDetectionEntre(nullptr, TypeDetectionArbre(type), nom, 10, nullptr, m);
    return;
  }
  // «toutes des …», «tous de …»: «tout» takes up another word, the group is not its own.
  if (determinant && determinant->mot &&
      (determinant->mot->DonneChaine() == kdt::ChaineN("des") || EstDeterminantDe(determinant->mot)))
    return;
  // The noun's own determiner has settled it («tous le monde»: «tout»).
  AccordeAvecNom(m, nom, tout, complet, determinant != nullptr);
}

void AccordeToutNumeralNu(ContexteAnalyse*, Maman* m, SArbre* nombre, SArbre* tout, bool complet, std::int32_t) {
  if (!complet || !nombre || !tout || !nombre->mot || !tout->mot || !nombre->mot->EstCategorie(71) ||
      nombre->DonneNombreLex() != 2 || tout->mot->DonneLemme().Vue() != u"tout" ||
      tout->mot->DonneFin() != nombre->mot->DonneDebut())
    return;
  SignaleToutDuNumeral(m, nombre, tout);
}

void AccordeComplementDuNomDeNombre(ContexteAnalyse*, Maman* m, SArbre* tete, SArbre* complement, bool complet,
                                    std::int32_t) {
  if (!complet || !m || !tete || !complement || tete->EstCoordination() || complement->EstCoordination() ||
      !tete->mot || !complement->mot || !tete->mot->EstCategorie(45) || !complement->mot->EstCategorie(45) ||
      !EstDansListe(tete->mot, kListeNomsDeNombre) || complement->DonneDependantGauche(122))
    return;
  SArbre* de = complement->DonneDependantGauche(249);
  if (!de || !de->mot || !de->mot->EstMotFixe(MotFixeDePrep) || de->mot->DonneDebut() != tete->mot->DonneFin() ||
      complement->mot->DonneDebut() != de->mot->DonneFin() || !EstNomComptableAuSingulier(complement))
    return;
  complement->ImposeNombre(2, false);
  if (const TypeDeDetectionFR* type = TypeDetectionArbre("AccordDeN_Pluriel"))
    complement->SignaleDetection(type, tete, 10, nullptr, m);
}
