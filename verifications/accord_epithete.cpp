// Epithet agreement (relations 150 and 151): the adjective or participle
// takes the gender and number of its noun; and the weighing of the trees
// that read such an epithet as detached (152) or as an apposed noun (40).
#include <cstdint>
#include <cstdio>

#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/participe_accorde.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_complements_verbe.h"
#include "analyse/sarbre.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "verifications/accord.h"
#include "verifications/accord_formes.h"
#include "verifications/accord_verbes.h"

namespace {

bool EstNet(std::uint8_t v) { return v == 1 || v == 2; }

const char* NomDetectionEpithete(std::uint8_t genre, std::uint8_t nombre) {
  if (genre == 1)
    return nombre == 1   ? "AccordAdjEtNom_MascSing"
           : nombre == 2 ? "AccordAdjEtNom_MascPlur"
                         : "AccordAdjEtNom_Masculin";
  if (genre == 2)
    return nombre == 1 ? "AccordAdjEtNom_FemSing" : nombre == 2 ? "AccordAdjEtNom_FemPlur" : "AccordAdjEtNom_Feminin";
  return nombre == 1 ? "AccordAdjEtNom_Singulier" : nombre == 2 ? "AccordAdjEtNom_Pluriel" : nullptr;
}

// Another word may be what the epithet after the head agrees with, whatever
// the parse: a noun of the head's right subtree before it («le comportement
// de certaines touches particulières»), a verb or participle standing
// between them, or the noun the head complements («une mise à jour majeure»).
bool AutreNomPossible(SArbre* tete, SArbre* a, std::uint8_t genre, std::uint8_t nombre) {
  SArbre* p = tete->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if (!(p->liens[i].indicateurs & kLienADroite) || d == a || d->DonneDebut() >= a->DonneDebut()) continue;
    // The coordination of epithets that holds the epithet: its head word is
    // its last member, no word between; the words of its members may be,
    // and so may another member agreeing alike or a coordinator with a sign
    // of its own («(et résumées»): the noun is then in doubt.
    if (d->EstCoordination() && d->DonneFin() >= a->DonneFin()) {
      for (int j = 0; j < d->nbLiens; ++j) {
        SArbre* x = d->liens[j].dependant;
        if (d->liens[j].relation == 3 && x->nbLiens > 0) return true;
        if (d->liens[j].relation != 2 || x == a) continue;
        if ((x->DonneGenreLex() == genre && x->DonneNombreLex() == nombre) || AutreNomPossible(x, a, genre, nombre))
          return true;
      }
      continue;
    }
    if (d->EstVerbe() || (d->mot && d->mot->EstCategorie151Ou204A208())) return true;
    if (d->DonneFin() > a->DonneDebut()) continue;
    if (d->mot && d->mot->EstCategorie(45) && (d->DonneGenreLex() & genre) && (d->DonneNombreLex() & nombre))
      return true;
    if (AutreNomPossible(d, a, genre, nombre)) return true;
  }
  return false;
}

// A noun up the chain of nouns the head complements agrees with the epithet
// («une base de signalements de bogues accessible»): the parse may have
// hung the epithet on the nearest one.
bool NomGouverneurAccorde(Maman* m, std::uint8_t genre, std::uint8_t nombre) {
  int niveaux = 0;
  for (Maman* r = m->mere; r && r->mere && niveaux < 4; r = r->mere, ++niveaux) {
    // A noun set apart after its comma holds its epithet («…, charges
    // comprises»): it complements no noun before it.
    if (r->relation == 43 && r->noeud && r->noeud->mot && r->noeud->DonneDependantGauche(322) &&
        EstNomProbable(r->noeud->mot) && !r->noeud->mot->TrouveMotSelon(EstConjonction, false, false))
      return false;
    // Heuristic of ours: a noun of place after «dans», «sur» or «sous» holds
    // its epithet («la pâte dans un moule beurré»).
    if (SArbre* p = r->noeud ? r->noeud->DonneDependantGauche(244) : nullptr; p && p->mot) {
      if (p->mot->EstMotFixe(MotFixeDans) || p->mot->EstMotFixe(MotFixeSurPrep) || p->mot->EstMotFixe(MotFixeSousPrep))
        return false;
    }
    SArbre* g = r->mere->noeud;
    if (!g || !g->mot || !g->mot->EstCategorie(45)) return false;
    // Heuristic of ours: a noun after «à» and a possessive holds no epithet
    // of its complement with «pour» («à votre disposition pour toutes
    // informations complémentaires»).
    if (SArbre* p = r->noeud ? r->noeud->DonneDependantGauche(244) : nullptr; p && p->mot) {
      SArbre* a = g->DonneDependantGauche(245);
      SArbre* d = g->DonneDependantGauche(122);
      if (p->mot->EstMotFixe(MotFixePourPrep) && a && a->mot && a->mot->EstMotFixe(MotFixeAPrep) && d &&
          d->ATrait(1072))
        return false;
    }
    if ((g->DonneGenreLex() & genre) && (g->DonneNombreLex() & nombre)) return true;
  }
  return false;
}

// Whether the noun names a person: the classes «être humain», «personne
// jouant un rôle», «parent».
bool NommePersonne(SArbre* nom) {
  for (std::uint16_t classe : {1645, 1662, 1700})
    if (nom->mot->AInfoFlexionSauf(classe)) return true;
  return false;
}

// «les droits administrateur», «des comptes utilisateur»: a bare agent noun
// in «-eur» (a noun reading that varies in gender: «administratrice») right
// after a noun of one gender that names no person (inflection information
// 1645, 1662 or 1700), or after the identifier apposed to it («l'option -U
// utilisateur»), is that noun in apposition rather than an epithet in the
// singular; of the other gender too for the nouns of a list («une interface
// utilisateur»).
bool EstNomDAgentApposeA(SArbre* nom, SArbre* a, bool autreGenre) {
  if (!nom->mot || !a->mot || !a->EstSansDependantPropre(false)) return false;
  if (autreGenre && !EstDansListe(a->mot, kListeNomsDAgentAppositifs)) return false;
  if (a->mot->DonneDebut() != nom->mot->DonneFin()) {
    SArbre* id = nom->DonneDependantDroite(45);
    if (!id || id->DonneFin() != a->mot->DonneDebut() || id->DonneDebut() != nom->mot->DonneFin()) return false;
  }
  const std::uint8_t g = nom->mot->DonneGenreMorpho();
  if (!nom->mot->EstCategorie(45) || (g != 1 && g != 2)) return false;
  if (NommePersonne(nom)) return false;
  const kdt::ChaineN& forme = a->mot->DonneChaine();
  const std::size_t n = forme.Longueur();
  if (n < 4 || forme[n - 3] != u'e' || forme[n - 2] != u'u' || forme[n - 1] != u'r') return false;
  return a->mot->TrouveMotSelon([](Mot* w) { return w->EstCategorie(45) && w->VarieEnGenre(); }, true, false) !=
         nullptr;
}

// Heuristic of ours: «une option sec», «la commande fin»: right after a
// noun of an interface element that takes a bare apposed name (trait 3786),
// a bare word in its base form that is also a noun is the element's name,
// not an epithet of the other gender.
bool EstNomDElementNomme(SArbre* nom, SArbre* a) {
  if (!nom->mot || !a->mot || a->mot->DonneDebut() != nom->mot->DonneFin() || !a->EstSansDependantPropre(false))
    return false;
  if (!nom->ATrait(3786) || !EstDansListe(nom->mot, kListeNomsDElementDInterface)) return false;
  // A name is the word's base form («le menu principale» is no name).
  if (!(a->mot->DonneChaine() == a->mot->DonneLemme())) return false;
  return a->mot->TrouveMotSelon([](Mot* w) { return w->EstCategorie(45); }, true, false) != nullptr;
}

// Heuristic of ours: «Vends poussette très bon état»: on the bare object of
// an ad, an epithet right before a bare noun apposed to that object, agreeing
// with it, is that noun's («bon état»), not the object's.
bool EstEpitheteDuNomApposeDAnnonce(SArbre* nom, SArbre* a, std::uint8_t genre, std::uint8_t nombre) {
  if (!nom->mot || !a->mot || !EstObjetDAnnonce(nom)) return false;
  SArbre* appose = nom->DonneDependantDroite(40);
  return appose && appose->mot && appose->mot->EstCategorie(45) && appose->DonneDebut() == a->DonneFin() &&
         !appose->DonneDependantGauche(122) && (appose->DonneGenreLex() & genre) && (appose->DonneNombreLex() & nombre);
}

// «tout seul» and its forms: an adverbial phrase that mostly tells of the
// subject («J'ai rangé ma chambre tout seul»), whatever noun it follows.
bool EstToutSeul(SArbre* a) {
  static const kdt::ChaineN kSeul("seul");
  if (!a->mot || !(a->mot->DonneLemme() == kSeul)) return false;
  SArbre* tout = a->DonneDependantGauche(32);
  return tout && tout->mot && tout->mot->DonneFin() == a->mot->DonneDebut() && EstFormeDeTout(tout->mot);
}

// Heuristic of ours: a bare noun set off by its comma, typed as read and
// also a preposition but no determiner («…, face caché»), right before its
// epithet: the noun reading is no doubt there.
bool EstNomNuDetacheDevantSonEpithete(SArbre* nom, SArbre* a) {
  return nom->mot && a->mot && nom->DonneDependantGauche(322) && a->mot->DonneDebut() == nom->mot->DonneFin() &&
         nom->mot->DonneChaine() == nom->mot->DonneChaineTexte() && !nom->mot->AAutreLectureDeCategorie(53) &&
         EstMotGrammaticalLuCommeNom(nom);
}

// The form of the word read as a bare noun, as a determiner before the
// epithet, shows the gender other than the noun's `gN` («la» of the note).
bool EstDeterminantDeLAutreGenre(SArbre* nom, SArbre* a, std::uint8_t gN) {
  const std::uint8_t g = GenreDeLaForme(nom->mot->DonneChaineTexte(), a->mot->PermetElision());
  return EstNet(g) && EstNet(gN) && g != gN;
}

// The two nodes have the same gender and each its own number, all settled.
bool MemeGenreAutreNombre(SArbre* x, SArbre* y) {
  const std::uint8_t gX = x->DonneGenreLex(), nX = x->DonneNombreLex();
  const std::uint8_t gY = y->DonneGenreLex(), nY = y->DonneNombreLex();
  return EstNet(gX) && gX == gY && EstNet(nX) && EstNet(nY) && nX != nY;
}

// The two nodes have each its own gender and the same number, all settled.
bool AutreGenreMemeNombre(SArbre* x, SArbre* y) {
  const std::uint8_t gX = x->DonneGenreLex(), nX = x->DonneNombreLex();
  const std::uint8_t gY = y->DonneGenreLex(), nY = y->DonneNombreLex();
  return EstNet(gX) && EstNet(gY) && gX != gY && EstNet(nX) && nX == nY;
}

bool EstAussiAuxiliaireOuParticipe(const Mot* m) {
  for (typCateg c : {205, 206, 207, 208})
    if (m->AAutreLectureDeCategorie(c)) return true;
  return false;
}

// A noun before the head, over a chain of «de» complements («sa base de
// signalements de bogues accessible»), agrees with the epithet: the parse
// may have hung it on the nearest noun, or hung that noun elsewhere. Only a
// probable noun that a «de» links to the head counts, and not one that is
// also an auxiliary or a participle: «a» in «il a des yeux bleu», «vu» in
// «j'ai vu des oiseaux». `genreEcrit` is the gender the epithet's form shows.
bool NomPrecedentAccorde(SArbre* tete, std::uint8_t genre, std::uint8_t nombre, std::uint8_t genreEcrit) {
  const Mot* w = tete->mot;
  bool parDe = false, parDes = false;
  for (int pas = 0; w && pas < 8; ++pas) {
    if (const Mot* nom = w->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 45; }, false, false)) {
      // Heuristic of ours: the bare noun opening the line takes a complement
      // in «des» too, and an epithet of either gender when it is written
      // alike in both («Liste des ingrédients disponible sur demande»).
      const bool enTete = nom->EstEnDebutDePhrase(false);
      if (!parDe && !(parDes && enTete)) return false;
      if (EstNomProbable(const_cast<Mot*>(nom)) && !EstAussiAuxiliaireOuParticipe(nom) &&
          (nom->DonneGenre() & (enTete ? genreEcrit : genre)) && (nom->DonneNombre() & nombre))
        return true;
      w = nom;
      parDe = parDes = false;
      continue;
    }
    w = w->TrouveMotAGauche(
        [](Mot* m) {
          const typCateg c = m->DonneCategorie();
          return c == 6 || c == 53 || c == 51;
        },
        false, false);
    if (w && (w->DonneCategorie() == 6 || w->AAutreLectureDeCategorie(6))) parDe = true;
    if (w && w->DonneCategorie() == 53 && w->DonneChaine().Vue() == u"des") parDes = true;
  }
  return false;
}

// The gender the epithet's word shows: either (3) when it is written alike
// in both («disponible»).
std::uint8_t GenreEcritDeLEpithete(SArbre* a) {
  if (!a->VarieEnGenre()) return 3;
  const std::uint8_t n = a->DonneNombreMot();
  const kdt::ChaineN feminin = a->mot->DonneFormeFlechie(0, 0, 0, 2, n, 0);
  return feminin.Longueur() && feminin == a->mot->DonneFormeFlechie(0, 0, 0, 1, n, 0) ? 3 : a->DonneGenreMot();
}

bool SeLitParticipePresent(SArbre* a) {
  return a->mot->TrouveMotSelon([](Mot* w) { return w->EstCategorie(151) && w->DonneModes() == 32; }, false, false);
}

// Heuristic of ours: a bare epithet right after the noun of a group that
// opens the sentence, before its comma, that also reads as a present
// participle, is that participle in a participle clause («Les années
// passant, il a oublié»): it agrees with nothing.
bool EstParticipePresentDeProposition(SArbre* nom, SArbre* a) {
  return a->mot->DonneDebut() == nom->mot->DonneFin() && a->EstSansDependantPropre(false) &&
         CommenceLaPhrase(nom) && ArbreEstMotSuivantCategVirgule(a) && SeLitParticipePresent(a);
}

// Heuristic of ours: an epithet typed in the masculine singular that also
// reads as a present participle, right after a noun of no person of the
// other gender and right before a noun group in «de» that the parse hung on
// that noun («les fichiers de configuration subsistant des paquets»), is
// that participle with its complement: it agrees with nothing.
bool EstParticipePresentAvantDe(SArbre* nom, SArbre* a) {
  if (a->mot->DonneDebut() != nom->mot->DonneFin() || !a->EstSansDependantPropre(false) || NommePersonne(nom) ||
      !(a->mot->DonneChaineTexte() == a->mot->DonneFormeMasculinSingulier()) || !SeLitParticipePresent(a))
    return false;
  SArbre* p = nom->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if ((p->liens[i].indicateurs & kLienADroite) && d->DonneDebut() == a->DonneFin() && d->mot &&
        d->mot->EstCategorie(45))
      if (SArbre* de = d->DonneDependantGauche(249); de && de->mot && EstCategPrepositionDeSaufOrigine1A5(de->mot))
        return true;
  }
  return false;
}

// The verb whose direct object (relation 81) the noun of the epithet's link
// `m` is; else null.
SArbre* VerbeDeLObjet(Maman* m) {
  Maman* objet = m->mere;
  return objet && objet->relation == 81 && objet->mere ? objet->mere->noeud : nullptr;
}

// «court» after the object of «couper» or «tailler» tells how it is cut
// («taillez les rosiers court»): the adverb, invariable.
bool EstCourtAdverbial(Maman* m, SArbre* a) {
  if (!a->mot->EstMotFixe(MotFixeCourt) || !(a->mot->DonneChaineTexte() == a->mot->DonneFormeMasculinSingulier()))
    return false;
  SArbre* verbe = VerbeDeLObjet(m);
  return verbe && verbe->mot && (verbe->mot->EstMotFixe(MotFixeCouper) || verbe->mot->EstMotFixe(MotFixeTailler));
}

// Heuristic of ours: «grand» or «petit» typed in the masculine singular right
// after a bare «taille» that also reads as «tailler» tells how a garment fits
// («Taille grand, prenez la taille en dessous»): the verb and its adverb.
bool EstTailleAdverbiale(SArbre* nom, SArbre* a) {
  if (!a->mot->EstMotFixe(MotFixeGrand) && !a->mot->EstMotFixe(MotFixePetit)) return false;
  if (!(a->mot->DonneChaineTexte() == a->mot->DonneFormeMasculinSingulier())) return false;
  if (a->mot->DonneDebut() != nom->mot->DonneFin() || nom->DonneDependantGauche(122)) return false;
  return nom->mot->TrouveMotSelon([](Mot* w) { return w->EstMotFixe(MotFixeTailler); }, false, false);
}

// «même» typed in the singular after its plural noun may be the adverb that
// stresses the noun («Les enfants même savent cela»): no finding.
bool EstMemeAdverbialApresSonNom(SArbre* nom, SArbre* a) {
  return a->mot->EstMotFixe(MotFixeMemeAdj) && a->mot->DonneDebut() >= nom->mot->DonneFin() &&
         a->mot->DonneChaineTexte().Longueur() == 4 &&
         a->mot->AAutreLectureDeCategorie(35);
}

// Heuristic of ours: an epithet after the verb's object that agrees with
// neither its gender nor its number but shows the subject's agreement is
// the subject's, set apart («Ils ont terminé la saison invaincus»).
bool EstEpitheteDuSujetApresLObjet(Maman* m, SArbre* a, std::uint8_t genre, std::uint8_t nombre) {
  SArbre* verbe = VerbeDeLObjet(m);
  return genre && nombre && verbe &&
         EstAccordVisibleAvecSujet(a->DonneGenreLex(), a->DonneNombreLex(), verbe->DonneDependant(295));
}

// Heuristic of ours: after the complement in a preposition of a verb without
// object whose compound tenses take «être» («rentrer de l'école», «partir du
// bureau»), a participle or an adjective of a state that disagrees with the
// complement's noun but has the subject's gender is the subject's, set
// apart: in the subject's agreement it takes no finding («Ils sont partis du
// bureau contents»); typed in a gender the noun refuses, it agrees with the
// subject («Les enfants sont rentrés de l'école très fatigué»: «fatigués»).
// True when the epithet was so settled.
bool AccordeEpitheteDuSujetApresSonComplement(Maman* m, SArbre* nom, SArbre* a, std::uint8_t genre) {
  Maman* lien = m->mere;
  SArbre* verbe = lien && lien->relation == 69 && lien->mere ? lien->mere->noeud : nullptr;
  if (!verbe || !verbe->mot || !verbe->EstVerbe() || verbe->DonneDependant(81) || !nom->DonneDependantGauche(249) ||
      a->EstCoordination() || !a->FinitAvecSonMot(true) || a->DonneFin() != nom->DonneFin() ||
      (!a->mot->EstCategorie(208) && !a->mot->ATrait(3466)))
    return false;
  const SArbre* auxiliaire = verbe->DonneAuxiliaire();
  if (!PrendAuxiliaireEtre(verbe->mot) &&
      !(auxiliaire && auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeEtreV)))
    return false;
  SArbre* sujet = verbe->DonneDependant(295);
  if (!sujet || (!sujet->mot && !sujet->EstCoordination()) || !(a->DonneGenreLex() & sujet->DonneGenreSem()))
    return false;
  if ((a->DonneNombreLex() & sujet->DonneNombreSem()) || a->mot->EstEcritPareilAuxDeuxNombres()) return true;
  if (!genre) return false;
  AccordeEpitheteAuSujet(m, verbe, sujet, a);
  return true;
}

// The words that agree as epithets: adjectives, participles and ordinals
// («sa première dent»).
bool EstCategorieEpithete(Mot* m) {
  return m->EstCategorie(51) || m->EstCategorie(205) || m->EstCategorie(208) || m->EstCategorie(75);
}

// An epithet after a whole coordination («une robe et un manteau neufs»)
// agrees with the group (masculine when one member is, plural after «et»),
// or with the last member only («une robe et un manteau neuf»): reported
// when it agrees with neither, with the group's gender and number.
void AccordeEpitheteCoordination(Maman* m, Coordonnant* groupe, SArbre* a) {
  if (m->relation != 150 || !a->mot || a->EstCoordination() || a->ATraitSyntaxique(36)) return;
  if (!EstCategorieEpithete(a->mot)) return;
  SArbre* dernier = groupe->DonneDernierMembreSimple();
  if (!dernier || !dernier->mot || !dernier->mot->EstCategorie(45) || a->DonneDebut() < dernier->DonneFin()) return;
  const std::uint8_t gA = a->DonneGenreLex(), nA = a->DonneNombreLex();
  if (!EstNet(gA) || !EstNet(nA)) return;
  const auto accorde = [&](std::uint8_t g, std::uint8_t n) {
    return (!EstNet(g) || g == gA || !a->VarieEnGenre()) && (!EstNet(n) || n == nA || !a->VarieEnNombre());
  };
  if (accorde(dernier->DonneGenreLex(), dernier->DonneNombreLex())) return;
  // Heuristic of ours: an epithet written alike in both genders reads for
  // the last member's gender too («vos nom et adresse électronique»), though
  // the tree gave it the group's.
  const std::uint8_t gD = dernier->DonneGenreLex();
  if (EstNet(gD) && dernier->DonneNombreLex() == nA &&
      a->mot->DonneFormeFlechie(0, 0, 0, gD, nA, 0) == a->mot->DonneChaine())
    return;
  const std::uint8_t gG = groupe->DonneGenreLexCoordCompletePourAdj();
  // «ou» and «ni» leave the number to the sense.
  const std::uint8_t nG =
      groupe->EstCoordinationGenre4() || groupe->EstCoordinationGenre1() ? groupe->DonneNombreLex() : 3;
  if (accorde(gG, nG) || EstLectureDouteusePourAccord(dernier) || EstLectureDouteusePourAccord(a)) return;
  const std::uint8_t genre = EstNet(gG) && gG != gA && a->VarieEnGenre() ? gG : 0;
  const std::uint8_t nombre = EstNet(nG) && nG != nA && a->VarieEnNombre() ? nG : 0;
  if (const char* type = NomDetectionEpithete(genre, nombre))
    a->SignaleDetection(TypeDetectionArbre(type), groupe, 0, nullptr, m);
}

}  // namespace

bool EstFormuleFinaleInvariable(SArbre* n) {
  if (!n || !n->mot || n->EstCoordination()) return false;
  SArbre* virgule = n->DonneDependantGauche(322);
  if (!virgule || !virgule->mot || !virgule->mot->EstCategorie(184) || !n->DependantsTousParmiCodes(false, {322}) ||
      !n->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(180); }))
    return false;
  // The form as typed is the masculine singular («promis», not «promise»).
  return EstDansListe(n->mot, kListeFormulesFinales) &&
         n->mot->DonneChaineTexte() == n->mot->DonneFormeMasculinSingulier();
}

bool Maman::AdmetAccordEpithete(SArbre* n, SArbre* h, bool) {
  if (!n || !h || !n->mot || !h->mot || n->EstCoordination() || h->EstCoordination()) return false;
  if (!EstCategorieEpithete(n->mot)) return false;
  // Heuristic of ours: «cher» agrees with the person named as it addresses
  // («Cher Madame»: «Chère»), a title read as a proper noun included.
  const bool cherDAdresse = n->mot->EstMotFixe(MotFixeCher) && h->mot->EstCategorie(68) && h->AInfoFlexion(1645);
  if (!(h->mot->EstCategorie(45) || cherDAdresse) || n->ATraitSyntaxique(36) || h->ATraitSyntaxique(36)) return false;
  return n->VarieEnGenre() || n->VarieEnNombre();
}

void AccordeEpitheteNom(ContexteAnalyse* c, Maman* m, SArbre* nom, SArbre* a, bool complet, std::int32_t v) {
  if (!complet || !m || !nom || !a) return;
  if (m->relation == 151 && AccordeQuelquesTempsEpithete(m, nom, a, complet)) return;
  if (nom->EstCoordination()) {
    // The group itself, or one of its members that the walk made current
    // («des chats noire et des chiens»): the member is the noun.
    if (nom->DonneNoeudPorteur() == nom) {
      AccordeEpitheteCoordination(m, static_cast<Coordonnant*>(nom), a);
      return;
    }
    nom = nom->DonneNoeudPorteur();
  }
  // Coordinated epithets («les cheveux long et blonds»): each agrees with
  // the noun.
  if (a->EstCoordination() && a->DonneNoeudPorteur() == a) {
    for (int i = 0; i < a->nbLiens; ++i)
      if (a->liens[i].relation == 2 && !a->liens[i].dependant->EstCoordination())
        AccordeEpitheteNom(c, m, nom, a->liens[i].dependant, complet, v);
    return;
  }
  if (!m->AdmetAccordEpithete(a, nom, complet) || nom->ExclutAccordFinalEpithete(m, m->relation) ||
      EstFormuleFinaleInvariable(a))
    return;
  // Heuristic of ours: a noun of both genders takes the gender its
  // determiner or its usage marks («un moule beurré», «ton aide précieuse»).
  const std::uint8_t gN = GenreDAccordDuNom(nom, m->relation == 150);
  std::uint8_t nN = nom->DonneNombreLex();
  // Heuristic of ours: a noun invariable in number takes its determiner's
  // («ses premier pas»: «premiers»).
  if (!EstNet(nN)) {
    SArbre* d = nom->DonneDependantGauche(122);
    if (d && d->mot && !d->EstCoordination() && d->mot->EstCategorie(53) && EstNet(d->DonneNombreLex()))
      nN = d->DonneNombreLex();
  }
  const std::uint8_t gA = a->DonneGenreLex(), nA = a->DonneNombreLex();
  const std::uint8_t genre = EstNet(gN) && EstNet(gA) && gN != gA && a->VarieEnGenre() ? gN : 0;
  // An epithet written alike in both numbers («gros») agrees with either.
  const std::uint8_t nombre =
      EstNet(nN) && EstNet(nA) && nN != nA && a->VarieEnNombre() && !a->mot->EstEcritPareilAuxDeuxNombres() ? nN : 0;
  // A function word read as a bare noun with an epithet right after it that
  // contradicts it («Leur parents sont venus»), or with a participle where
  // the determiner's form is of the other gender («est la préféré de»): the
  // tree gives way to the one that reads the determiner, without a finding
  // of its own.
  if (EstMotGrammaticalLuCommeNom(nom) && a->mot->DonneDebut() == nom->mot->DonneFin() &&
      nom->mot->AAutreLectureDeCategorie(53) &&
      (genre || nombre || (a->mot->EstCategorie(208) && EstDeterminantDeLAutreGenre(nom, a, gN)))) {
    MultipliePoidsArbre(nom, m, 40, "mot grammatical lu comme nom");
    return;
  }
  if (!genre && !nombre) return;
  // Heuristic of ours: an adjective read as a noun right before a noun whose
  // number its determiner shows («de précieuse alliées», «des vieille maisons»):
  // the tree gives way to the one that reads the adjective before its noun, so
  // the finding is on the adjective.
  if (m->relation == 150 && nombre && a->mot->DonneDebut() == nom->mot->DonneFin() &&
      nom->mot->AAutreLectureDeCategorie(51) && a->mot->AAutreLectureDeCategorie(45))
    if (SArbre* d = nom->DonneDependantGauche(122);
        d && d->mot && d->mot->EstCategorie(53) &&
        (d->mot->AAutreLectureDeCategorie(6) || d->DonneNombreLex() == nA)) {
      MultipliePoidsArbre(nom, m, 60, "adjectif lu comme nom devant un nom du nombre du déterminant");
      return;
    }
  // Heuristic of ours: an epithet right after a noun it cannot agree with,
  // where a word-sequence rule proposes a preposition for the same word
  // («une maison prêt de la gare»: «près»), or the verb-form confusions a
  // verb («les gens continu à venir»: «continuent»), is that confusion: its
  // tree gives way to the proposal's, and keeps its finding where none is
  // built.
  if (m->relation == 150 && a->mot->DonneDebut() == nom->mot->DonneFin() &&
      a->mot->TrouveMotSelon(
          [](Mot* x) {
            return (x->DonneRegleSequence() >= 0 && (x->EstCategorie(14) || x->EstCategorie(15))) ||
                   (x->DonneOrigine() == 4 && x->EstCategorie(151));
          },
          false, false))
    MultipliePoidsArbre(a, m, 60, "épithète discordante lue pour une préposition proposée");
  // The participle proposed for an infinitive typed after the noun («les
  // documents demander»): its proposal takes the noun's gender and number
  // («demandés»), with no finding of its own.
  if (m->relation == 150 && a->mot->EstCategorie(208) && a->mot->EstParticipePourInfinitifTape() &&
      !EstLectureDouteusePourAccord(nom)) {
    if (genre) a->ImposeGenre(genre, false);
    if (nombre) a->ImposeNombre(nombre, false);
    return;
  }
  if ((EstLectureDouteusePourAccord(nom) && !EstNomNuDetacheDevantSonEpithete(nom, a)) ||
      EstLectureDouteusePourAccord(a))
    return;
  if (genre && CedeAuHomophoneAccorde(nom, m, gA, nA)) return;
  if (m->relation == 150 &&
      (AutreNomPossible(nom, a, gA, nA) || NomGouverneurAccorde(m, gA, nA) ||
       NomPrecedentAccorde(nom, a->VarieEnGenre() ? a->DonneGenreMot() : 3, a->DonneNombreMot(),
                           GenreEcritDeLEpithete(a))))
    return;
  if (m->relation == 150 && nA == 1 && EstNomDAgentApposeA(nom, a, genre != 0)) return;
  if (m->relation == 150 && !nombre && EstNomDElementNomme(nom, a)) return;
  if (m->relation == 150 && EstToutSeul(a)) return;
  if (m->relation == 150 && EstEpitheteDuNomApposeDAnnonce(nom, a, gA, nA)) return;
  if (m->relation == 150 && (EstParticipePresentDeProposition(nom, a) ||
                              (!nombre && EstParticipePresentAvantDe(nom, a)) || EstCourtAdverbial(m, a) ||
                              EstTailleAdverbiale(nom, a) ||
                              EstMemeAdverbialApresSonNom(nom, a) ||
                              EstEpitheteDuSujetApresLObjet(m, a, genre, nombre)))
    return;
  // Heuristic of ours: so is one with a complement of its own on its right
  // («les mineurs vivant au foyer»): its tree gives way to the one that
  // reads the participle, with no finding of its own.
  if (m->relation == 150 && !a->FinitAvecSonMot(true) && SeLitParticipePresent(a)) {
    MultipliePoidsArbre(a, m, 60, "épithète lue pour un participe présent à complément");
    return;
  }
  if (m->relation == 150 && AccordeEpitheteDuSujetApresSonComplement(m, nom, a, genre)) return;
  if (const char* type = NomDetectionEpithete(genre, nombre))
    a->SignaleDetection(TypeDetectionArbre(type), nom, 0, nullptr, m);
}

void PondereEpitheteDetacheeColleeAuNom(ContexteAnalyse*, Maman* m, SArbre* tete, SArbre* a, bool complet,
                                        std::int32_t) {
  if (!complet || !m || !tete || !a || !a->mot || a->EstCoordination() || !a->VarieEnNombre()) return;
  if (!a->mot->EstCategorie(51) && !a->mot->EstCategorie(208)) return;
  SArbre* p = tete->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if (d == a || d->DonneFin() != a->DonneDebut()) continue;
    if (!d->mot || d->EstCoordination() || !d->mot->EstCategorie(45)) return;
    // After a noun that is not the verb's object, a participle that shows
    // the subject's agreement is the subject's («elles sont rentrées de la
    // fête déguisées»); «seul» agreeing with the subject is the subject's
    // past the object too («elle a fait les courses seule», «il a terminé
    // ses devoirs seul»).
    SArbre* sujet = tete->DonneDependant(295);
    if (p->liens[i].relation != 81 && a->mot->EstCategorie(208) &&
        EstAccordVisibleAvecSujet(a->DonneGenreLex(), a->DonneNombreLex(), sujet))
      return;
    if (EstSeulAccordeAuSujet(a, sujet)) return;
    if (MemeGenreAutreNombre(d, a)) MultipliePoidsArbre(a, m, 40, "epithete detachee collee au nom");
    return;
  }
}

// «demi» joined to the noun after it by a hyphen stays invariable («une
// demi-pomme», «deux demi-journées»; not «demie-pomme»).
void AccordeDemiAvantTraitDUnion(ContexteAnalyse*, Maman* m, SArbre* demi, SArbre* appose, bool complet,
                                 std::int32_t) {
  if (!complet || !m || !demi || !appose || !demi->mot || !appose->mot || demi->EstCoordination() ||
      !demi->mot->EstMotFixe(MotFixeDemi) || appose->DonneDebut() != demi->mot->DonneFin() ||
      !appose->mot->EstDrapeauAccord4())
    return;
  if (demi->DonneGenreMot() == 1 && demi->DonneNombreMot() == 1) return;
  demi->SignaleDetection(TypeDetectionArbre("AccordApposAttachee_Invariable"), appose, 0, nullptr, m);
}

// Heuristic of ours: so is «demi» typed right before its noun without the
// hyphen, read as its epithet («une demie bouteille» → «demi-bouteille») or
// as the noun a noun-like epithet follows («une demie tasse»).
void AccordeDemiDevantNom(ContexteAnalyse*, Maman* m, SArbre* tete, SArbre* epithete, bool complet, std::int32_t) {
  if (!complet || !m || !tete || !epithete || !tete->mot || !epithete->mot || tete->EstCoordination() ||
      epithete->EstCoordination())
    return;
  const bool avant = epithete->DonneFin() == tete->mot->DonneDebut();
  SArbre* demi = avant ? epithete : tete;
  SArbre* nom = avant ? tete : epithete;
  // The adjective «demi» has no fixed word of its own: its lemma tells it.
  if (!demi->mot->EstMotFixe(MotFixeDemi) && !(demi->mot->EstCategorie(51) && demi->mot->DonneLemme().Vue() == u"demi"))
    return;
  if (!avant && epithete->DonneDebut() != tete->mot->DonneFin()) return;
  if (!nom->mot->EstCategorie(45) && !nom->mot->AAutreLectureDeCategorie(45)) return;
  if (demi->DonneGenreMot() == 1 && demi->DonneNombreMot() == 1) return;
  demi->SignaleDetection(TypeDetectionArbre("AccordApposAttachee_Invariable"), nom, 0, nullptr, m);
}

void PondereAppositionLueAdjectif(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* appose, bool complet,
                                  std::int32_t) {
  if (!complet || !m || !nom || !appose || !nom->mot || !appose->mot || nom->EstCoordination() ||
      appose->EstCoordination() || !nom->mot->EstCategorie(45) || !appose->mot->EstCategorie(45))
    return;
  if (appose->DonneDebut() != nom->mot->DonneFin() || !appose->EstSansDependantPropre(false)) return;
  if (!appose->mot->AAutreLectureDeCategorie(51) && !appose->mot->AAutreLectureDeCategorie(208)) return;
  // Heuristic of ours: so does the noun «entier» of the other gender («toute la nuit entier»); a noun of
  // common use stays apposed («la satisfaction client»).
  const bool autreGenre =
      AutreGenreMemeNombre(nom, appose) &&
      appose->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->EstMotFixe(MotFixeEntier); }, nullptr);
  if ((!MemeGenreAutreNombre(nom, appose) && !autreGenre) || EstNomDAgentApposeA(nom, appose, false)) return;
  MultipliePoidsArbre(appose, m, 40, "apposition lue aussi comme epithete");
}

void PondereAppositionNueLueAdjectif(ContexteAnalyse*, Maman* m, SArbre* nom, SArbre* appose, bool complet,
                                    std::int32_t) {
  if (!complet || !m || !nom || !appose || !appose->mot || appose->EstCoordination() ||
      !appose->mot->EstCategorie(45) || appose->DonneDependantGauche(122))
    return;
  // After «même» read as its epithet, an adjective reading.
  SArbre* meme = appose->DonneDependantGauche(151);
  const bool apresMeme = meme && meme->mot && meme->mot->EstMotFixe(MotFixeMemeAdj) &&
                         meme->mot->DonneFin() == appose->mot->DonneDebut() &&
                         appose->mot->AAutreLectureDeCategorie(51);
  // Of the other gender than the noun, the participle «suivi» before its «de» complement.
  SArbre* complement = appose->DonneDependantDroite(92);
  SArbre* de = complement ? complement->DonneDependantGauche(249) : nullptr;
  // No determined noun before of the apposed noun's gender and number that the participle may tell of
  // («Le concert aura lieu à la mairie, suivi d'un vin d'honneur»).
  const auto nomAccorde = [](Mot* x, Mot* ref) {
    return x->EstCategorie(45) && x->DonneGenre() == ref->DonneGenre() && x->DonneNombre() == ref->DonneNombre() &&
           x->TrouveMotAGauche([](Mot* d) { return d->EstCategorie(53) || d->EstCategorie(63); }, false, false);
  };
  bool participe = de && de->mot && de->mot->DonneDebut() == appose->mot->DonneFin() &&
                   AutreGenreMemeNombre(nom, appose) &&
                   appose->AAutreLectureMemeEtendue(
                       [](Mot* x, void*) { return x->EstCategorie(208) && x->EstMotFixe(MotFixeSuivre); }, nullptr);
  for (Mot* x = appose->mot; participe && x; x = x->TrouveMotAGauche([](Mot*) { return true; }, false, false))
    if (x->TrouveMotAGaucheSelonMot(appose->mot, nomAccorde, false, false)) participe = false;
  if (apresMeme || participe) MultipliePoidsArbre(appose, m, 40, "apposition nue lue aussi comme adjectif");
}

void AccordeEpitheteDetacheeApresMeme(ContexteAnalyse* c, Maman* m, SArbre* nom, SArbre* a, bool complet,
                                      std::int32_t v) {
  if (!complet || !m || !nom || !a || !nom->mot || !a->mot || nom->EstCoordination() || a->EstCoordination() ||
      !nom->mot->EstCategorie(45) || !a->mot->EstCategorie(51) || !a->DonneDependantGauche(322) ||
      !a->DonneDependantDroite(321))
    return;
  SArbre* meme = a->DonneDependantGauche(276);
  if (!meme || !meme->mot || !meme->mot->EstMotFixe(MotFixeMemeAdv) || meme->mot->DonneFin() != a->mot->DonneDebut())
    return;
  AccordeEpitheteNom(c, m, nom, a, complet, v);
}

void PondereAdjectifLuCommeObjetNu(ContexteAnalyse*, Maman* m, SArbre* verbe, SArbre* objet, bool complet,
                                   std::int32_t) {
  if (!complet || !m || !verbe || !objet || !objet->mot || objet->EstCoordination() ||
      !objet->mot->EstCategorie(45) || !objet->mot->AAutreLectureDeCategorie(51) || !objet->EstSansDependantPropre(false))
    return;
  // Another dependant of the verb that is a determined noun group ending
  // right where the object's word begins.
  for (int i = 0; i < verbe->nbLiens; ++i) {
    SArbre* d = verbe->liens[i].dependant;
    if (d == objet || d->EstCoordination() || !d->mot || !d->mot->EstCategorie(45) ||
        d->mot->DonneFin() != objet->mot->DonneDebut() || !d->DonneDependantGauche(122))
      continue;
    MultipliePoidsArbre(objet, m, 40, "adjectif lu comme objet nu après un groupe nominal");
    return;
  }
}
