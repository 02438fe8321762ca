// The analysis result's readers: the words of the retained tree and the
// readings of the segment, the framework's items of the kept graphs, the
// cost of a candidate and the attached-document extracts.
#include <algorithm>
#include <utility>

#include "analex/analex.h"
#include "analyse/mot_analyse_fr.h"
#include "analyse/parcours_arbre.h"
#include "analyse/res_analyse_fr.h"
#include "constantes/ensembles_categories.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/source_formes_dico.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

// Answers requests about a finished analysis from two sources. The readers of the retained tree
// re-evaluate the candidate, flatten its tree into (word, node) pairs, then build one detached
// record or result word per pair. That order matters because a word's state depends on the last
// evaluation made over it. The item queries evaluate nothing and read only the display objects of
// the kept graphs. The parser's two hooks work on the candidate they are given, one filling its
// cost, the other the result's extracts. The two maker pointers are shared by every result and
// must be installed before a result word can be handed out.
MotAnalyseFR::MotAnalyseFR(const MotAnalyseImpl& valeurs, Mot* copie) : MotAnalyseImpl(valeurs), mot_(copie) {}
MotAnalyseFR::~MotAnalyseFR() = default;

// Two separate cases answer true: a verb node, not a coordination, carrying syntactic trait 8, or
// a word of category 51 whose left dependant of relation 25 is the fixed word MotFixeNonAdv. A
// null node answers false, which the readings listed without a tree rely on.
bool EstAttributNegatifOuTrait8(SArbre* noeud) {
  if (!noeud) return false;
  if (noeud->EstVerbe() && !noeud->EstCoordination() && noeud->ATraitSyntaxique(8)) return true;
  if (!noeud->mot || noeud->mot->DonneCategorie() != 51) return false;
  const SArbre* non = noeud->DonneDependantGauche(25);
  return non && non->mot && non->mot->EstMotFixe(MotFixeNonAdv);
}

namespace {

// Null until installed, and tested before each use: without its maker a query returns null or
// leaves the caller's list as it was. Nothing synchronises these pointers, so they must be set
// before other threads read them.
ResAnalyseFR::FabriqueMotResultat fabriqueMotResultat = nullptr;
ResAnalyseFR::FabriqueMotDico fabriqueMotDico = nullptr;

// The (word, node) pairs of a tree in visit order.
using MotsEtNoeuds = std::vector<std::pair<Mot*, SArbre*>>;
// The untyped `sortie` must point to a MotsEtNoeuds, since the cast cannot check it. The two
// integers are required by the visitor's signature and are not used.
int CollecteMotEtNoeud(Mot* mot, SArbre* noeud, void* sortie, std::int32_t, std::int32_t) {
  auto* v = static_cast<MotsEtNoeuds*>(sortie);
  v->emplace_back(mot, noeud);
  return static_cast<int>(v->size());
}

MotsEtNoeuds MotsDeLArbre(SArbre* arbre) {
  MotsEtNoeuds mots;
  if (arbre) arbre->VisiteMotsDansLOrdre(&mots, CollecteMotEtNoeud, 0, 0, false);
  return mots;
}

// The framework's record of a reading: its span and texts read in the
// sentence when `positions`, else 0 and its form.
MotAnalyseFR* NouveauMotAnalyse(const Mot& m, const PhraseImpl* phrase, bool positions, bool force, SArbre* noeud) {
  int debut = 0, fin = 0, finAvecBlancs = 0;
  kdt::ChaineN texte = m.DonneChaine();
  // DonneFin is exclusive, so a word over tokens [3, 5) starts where token 3 starts and ends where
  // token 4 ends. If that end is character 20 and two blanks follow, finAvecBlancs is 22. A word
  // with an empty span, or one running past the sentence, keeps zeros and its own form.
  if (positions && phrase && m.DonneFin() > m.DonneDebut() && m.DonneFin() <= phrase->NbJetons()) {
    const int dernier = m.DonneFin() - 1;
    debut = phrase->DebutJetonDansTexteOrigAnalyse(m.DonneDebut());
    fin = phrase->FinJetonDansTexteOrigAnalyse(dernier);
    finAvecBlancs = fin + phrase->DonneNbBlancsOrig(dernier);
    texte = phrase->DonneChaineOrigAnalyse(m.DonneDebut(), m.DonneFin());
  }
  const Lexie* lexie = m.DonneLexie();
  // A reading without a lexie gets 0 as representative number and true for the flag derived from
  // the lexie's flag 8. The last two values are forced to false when `positions` is false,
  // whatever force or node was passed.
  const MotAnalyseImpl valeurs(debut, fin, finAvecBlancs, texte, m.DonneFormeCanonique(), m.DonneCategorie(),
                               m.DonneNoMot(), lexie ? lexie->NoMotRepresentant() : 0, m.EstFormeDicoOrdinaire(),
                               m.EstDrapeau3(), m.EstDrapeau8() || m.ADrapeauLexie3(), m.EstDrapeau29(),
                               !(lexie && lexie->EstDrapeau8()), positions && force,
                               positions && EstAttributNegatifOuTrait8(noeud));
  // Detached: no analyser, no links into the parser's arenas, no detections.
  return new MotAnalyseFR(valeurs, m.Clone(nullptr, 1 | 2));
}

// The retained candidate evaluated again before its words are read (nothing
// is done for the fallback tree); its weight is kept.
void ReevalueRetenue(Analyseur* analyseur, AnalyseCandidate* retenue) {
  if (!analyseur) return;
  // Weights are scaled in place: 100 under factor 64 becomes 100 * 64 >> 7 = 50. Saving the weight
  // and putting it back stops repeated reads from wearing it down. Callers must have checked that
  // the candidate and its tree exist.
  const std::uint8_t poids = retenue->arbre->poids;
  analyseur->ReevalueCandidat(retenue);
  retenue->arbre->poids = poids;
}

// Characters [debut, fin) of the sentence's tokens premier … fin - 1; false
// for an empty or out-of-sentence range.
bool EtendueCaracteres(const PhraseImpl& phrase, int premier, int fin, int& debut, int& finCar) {
  // The outputs are left untouched on failure. The end is that of the last token itself, so blanks
  // after it are not counted.
  if (premier < 0 || fin <= premier || fin > phrase.NbJetons()) return false;
  debut = phrase.DebutJetonDansTexteOrigAnalyse(premier);
  finCar = phrase.FinJetonDansTexteOrigAnalyse(fin - 1);
  return true;
}

bool EstVerbeDuParticipe(Mot* candidat, Mot* participe) {
  return candidat->DonneCategorie() == 151 && candidat->DonneNoMot() == participe->DonneNoMot();
}

int CompteDrapeau3(Mot* mot, SArbre*, void* sortie, std::int32_t, std::int32_t) {
  auto* n = static_cast<std::int32_t*>(sortie);
  if (mot->EstDrapeau3()) ++*n;
  return *n;
}

}  // namespace

void ResAnalyseFR::InstalleFabriqueMotsResultats(FabriqueMotResultat fabrique) { fabriqueMotResultat = fabrique; }

void ResAnalyseFR::InstalleFabriqueMotDico(FabriqueMotDico fabrique) { fabriqueMotDico = fabrique; }

void ResAnalyseFR::DonneMotsArbreRetenu(std::vector<MotAnalyse*>& mots) {
  AnalyseCandidate* retenue = DonneAnalyseRetenue();
  if (!retenue || !retenue->arbre) return;
  ReevalueRetenue(analyseur_, retenue);
  for (auto [mot, noeud] : MotsDeLArbre(retenue->arbre))
    mots.push_back(NouveauMotAnalyse(*mot, phrase_, true, retenue->force != 0, noeud));
}

void ResAnalyseFR::DonneToutesLesLectures(std::vector<MotAnalyse*>& mots) {
  // This path does not re-evaluate anything: it lists the lexical analyser's readings, including
  // those the retained tree did not use.
  if (!analyseur_) return;
  for (Mot* m : analyseur_->DonneAnalex().DonneToutesLectures())
    if (m) mots.push_back(NouveauMotAnalyse(*m, phrase_, false, false, nullptr));
}

void ResAnalyseFR::DonneMotsResultat(std::list<InterfaceAnalex_MotResultat*>& mots) {
  AnalyseCandidate* retenue = DonneAnalyseRetenue();
  if (!retenue || !retenue->arbre || !fabriqueMotResultat) return;
  ReevalueRetenue(analyseur_, retenue);
  for (auto [mot, noeud] : MotsDeLArbre(retenue->arbre)) {
    // The copy is destroyed at the end of each turn of the loop, so an installed maker must not
    // keep a reference to it.
    const std::unique_ptr<Mot> copie(mot->Clone(nullptr, 1 | 2));
    if (InterfaceAnalex_MotResultat* r = fabriqueMotResultat(*copie)) mots.push_back(r);
  }
}

// Works by elimination: select the words under the range, reduce them to one, pick its dictionary
// reading, then fetch the form by word number. Each step that fails returns null before the
// caller's position and length are written.
InterfaceAnalex_MotResultat* ResAnalyseFR::ChercheMotDicoAPosition(int* position, int* longueur) {
  AnalyseCandidate* retenue = DonneAnalyseRetenue();
  if (!position || !longueur || !retenue || !retenue->arbre || !phrase_ || !fabriqueMotDico) return nullptr;
  const int pos = *position, lg = *longueur;
  int debutAnalyse = 0, finAnalyse = 0;
  // The segment's end is exclusive: for characters [10, 30), position 30 is refused even with
  // length 0. Testing this first avoids a re-evaluation for a position in another segment.
  if (!EtendueCaracteres(*phrase_, DonneDebutSegment(), DonneFinSegment(), debutAnalyse, finAnalyse) ||
      pos < debutAnalyse || pos >= finAnalyse)
    return nullptr;
  ReevalueRetenue(analyseur_, retenue);
  const MotsEtNoeuds paires = MotsDeLArbre(retenue->arbre);

  // The words under the range; a proper noun right after a selected
  // determiner that names it (trait 1066, agreeing gender) goes with it.
  std::vector<std::size_t> choisies;
  bool precedenteChoisie = false;
  for (std::size_t i = 0; i < paires.size(); ++i) {
    auto [mot, noeud] = paires[i];
    int s = 0, e = 0;
    bool choisie = false;
    if (EtendueCaracteres(*phrase_, mot->DonneDebut(), mot->DonneFin(), s, e)) {
      // With a length, this is a half-open overlap: word [12, 17) meets position 15, length 4,
      // since 15 < 17 and 12 < 19, but not position 17. With length 0 both edges count, so two
      // adjoining words can both be selected and are separated further down.
      const bool touche = lg == 0 ? (pos == s || pos == e) : (pos < e && s < pos + lg);
      if (touche && !mot->EstMotFixe(MotFixeZzsegment)) {
        // One touched word that is flagged or has no dictionary form ends the whole search; it is
        // not merely skipped.
        if (mot->EstDrapeau8() || mot->ADrapeauLexie3() || !mot->TesteFormeDico()) return nullptr;
        choisie = true;
      } else if (!touche && precedenteChoisie) {
        // The pair at i - 1 exists because precedenteChoisie is false on the first turn.
        SArbre* precedent = paires[i - 1].second;
        choisie = precedent && precedent->mot && precedent->mot->DonneCategorie() == 53 && precedent->ATrait(1066) &&
                  precedent->EstGenreCompatibleAvecTraits(noeud) && mot->EstCategorie(68);
      }
    }
    if (choisie) choisies.push_back(i);
    precedenteChoisie = choisie;
  }
  if (choisies.empty()) return nullptr;
  std::size_t retenu = choisies.front();
  // Among several words, exactly one must pass the test below: one match out of three is kept,
  // while none or two give null. A single selected word is not tested.
  if (choisies.size() > 1) {
    int n = 0;
    for (std::size_t i : choisies) {
      Mot* m = paires[i].first;
      if (m->TesteInfoFormeDico(0) || m->DonneCategorie() == 21) {
        retenu = i;
        ++n;
      }
    }
    if (n != 1) return nullptr;
  }
  auto [mot, noeud] = paires[retenu];

  // An introducing word or a determiner with «de» reaches to the end of its
  // clause (right dependant of relation 170).
  const kdt::ChaineN texte = phrase_->DonneChaineOrigAnalyse(mot->DonneDebut(), mot->DonneFin());
  int fin = mot->DonneFin();
  const std::uint16_t categorie = mot->DonneCategorie();
  if (EstCategorieMotIntroducteur(categorie) || categorie == 10 || EstCategorieDeterminantDe(categorie))
    if (SArbre* d = noeud ? noeud->DonneDependantDroite(170) : nullptr; d && d->mot) fin = std::max(fin, d->mot->DonneFin());
  // The clause extension widens only the reported span. `texte` was read before it and still holds
  // the word's own tokens, which is what the maker receives.
  int s = 0, e = 0;
  if (!EtendueCaracteres(*phrase_, mot->DonneDebut(), fin, s, e)) return nullptr;

  // The dictionary word: the linked reading when the word prefers it, else
  // the second linked reading, else the word; a participle's verb.
  Mot* dico = mot;
  // A word that prefers its linked reading but has none still falls through to the second linked
  // reading.
  if (mot->PrefereLectureLiee() && mot->DonneMotLie())
    dico = mot->DonneMotLie();
  else if (Mot* second = mot->DonneMotLieSecond())
    dico = second;
  if (dico->DonneCategorie() == 208)
    if (Mot* verbe = dico->TrouveAutreLectureSelonMot(EstVerbeDuParticipe, true, false)) dico = verbe;

  // Only the main dictionary is searched by word number.
  const ContextePerso* contexte = contexte_ ? contexte_ : dico->DonneContextePerso();
  const rdico::SourceFormesDico* source = rdico::SourceFormesDico::De(contexte);
  const kdt::ChaineN& ident = dico->DonneIdentDico();
  if (!source || !contexte || (!ident.EstVide() && ident != rdico::kIdentDicoPlumeralFR)) return nullptr;
  std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
  // The sign is tested before the cast, since -1 would otherwise become a huge unsigned word
  // number.
  if (dico->DonneNoMotDico() <= 0 ||
      !source->DonneInfoFormePourNoMot(static_cast<std::uint32_t>(dico->DonneNoMotDico()), forme) || !forme)
    return nullptr;
  InterfaceAnalex_MotResultat* r = fabriqueMotDico(*contexte, std::move(forme), texte);
  if (!r) return nullptr;
  *position = s;
  *longueur = e - s;
  return r;
}

// ---- Items ---------------------------------------------------------------------------------------

namespace {

// The display object of token `item` in kept graph `arbre`, or null.
const Affiche* AfficheDeLItem(const std::vector<GraPhrase*>& graphes, int arbre, int item) {
  if (arbre < 0 || static_cast<std::size_t>(arbre) >= graphes.size() || !graphes[static_cast<std::size_t>(arbre)])
    return nullptr;
  return graphes[static_cast<std::size_t>(arbre)]->DonneAffiche(item);
}

}  // namespace

bool ResAnalyseFR::ADesErreursItem(int item, int choix, int c) {
  // The framework's tree of an item under a choice is the kept graph of that number.
  return ADesErreursArbre(choix, item, c, 0);
}

bool ResAnalyseFR::ADesErreursArbre(int arbre, int item, int, int) {
  const Affiche* a = AfficheDeLItem(Alternatives(), arbre, item);
  if (!a) return false;
  bool homophone = false;
  for (const ErreurAffichee* e : a->Erreurs()) {
    if (!e || !e->info) continue;
    const std::uint16_t type = e->info->DonneTypeErreur();
    // An auxiliary error returns at once, while homophones are only noted until the loop ends. The
    // order of the findings therefore does not matter: a homophone followed by an auxiliary error
    // gives true, and a homophone alone gives false even if 0x800 is set.
    if (type == EB_AuxFautif) return true;
    homophone |= type == EB_HomoFautif || type == EB_ParoFautif || type == EB_CorrSemHomo || type == EB_CorrSemParo;
  }
  if (homophone) return false;
  const auto* info = dynamic_cast<const InfoMotFR*>(a->DonneInfoMot());
  return info && (info->DonneDrapeaux() & 0x800) != 0;
}

std::uint16_t ResAnalyseFR::AjoutePrismeRectifications(int item, int arbre, int c, IdPrisme demande,
                                                       std::vector<std::uint16_t>* sortie) {
  // An empty request accepts whichever prism applies.
  if (!demande.EstVide() && demande != IdPrisme(ePrismeFR::Rectifications)) return 0;
  const Affiche* a = AfficheDeLItem(Alternatives(), arbre, item);
  const auto* info = a ? dynamic_cast<const InfoMotFR*>(a->DonneInfoMot()) : nullptr;
  if (!info || !info->EstNumeralSimple()) return 0;
  // The item holds one word information here: the display's.
  const IdPrisme p = info->PrismeRectification(c != 0);
  const IdPrisme rectifiee(ePrismeFR::RectificationsGraphieRectifiee);
  const bool estRectifiee = p == rectifiee;
  // Any non-empty prism other than the rectified one is reported as the traditional spelling. An
  // empty one leaves `resultat` empty, so 0 is returned and nothing is appended.
  const bool autre = !p.EstVide() && p != rectifiee;
  IdPrisme resultat;
  if (estRectifiee && !autre) resultat = rectifiee;
  if (autre && !estRectifiee) resultat = IdPrisme(ePrismeFR::RectificationsGraphieTraditionnelle);
  if (resultat.EstVide()) return 0;
  if (sortie) sortie->push_back(resultat.valeur);
  return resultat.valeur;
}

// ---- Called by the parser ------------------------------------------------------------------------

void ResAnalyseFR::CalculeCout(ContexteAnalyse*, AnalyseCandidate* candidat) {
  if (!candidat) return;
  // A candidate without a tree gets cost 0, the same as a tree with no replaced reading.
  std::int32_t n = 0;
  if (candidat->arbre) candidat->arbre->VisiteMotsDansLOrdre(&n, CompteDrapeau3, 0, 0, false);
  candidat->cout = n;
}

void ResAnalyseFR::AjouteExtraitsPiecesJointes(ContexteAnalyse* contexte, AnalyseCandidate* candidat) {
  // Extracts already present block later candidates. A candidate that yields no span leaves the
  // list empty, so the next one is still examined.
  if (!extraits.empty() || !candidat || !candidat->arbre || !contexte || !phrase_) return;
  std::vector<std::pair<int, int>> spans;
  // The root record has no mother, which is how DonneRacine recognises the top when it climbs from
  // a dependant. It lives on the stack, so it is valid only during the visit.
  Maman racine{nullptr, candidat->arbre, 0, 0, 0};
  VisiteBornesPrismesDepuis(contexte, &racine, spans, false);
  for (auto [premier, fin] : spans) extraits.push_back(phrase_->DonneChaineOrigAnalyse(premier, fin));
}
