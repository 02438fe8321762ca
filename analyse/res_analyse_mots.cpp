// The analysis result's readers: the words of the retained tree and the
// readings of the segment, the framework's items of the kept graphs, the
// cost of a candidate and the attached-document extracts.
#include <utility>

#include "analex/analex.h"
#include "analyse/mot_analyse_fr.h"
#include "analyse/parcours_arbre.h"
#include "analyse/res_analyse_fr.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

MotAnalyseFR::MotAnalyseFR(const MotAnalyseImpl& valeurs, Mot* copie) : MotAnalyseImpl(valeurs), mot_(copie) {}
MotAnalyseFR::~MotAnalyseFR() = default;

bool EstAttributNegatifOuTrait8(SArbre* noeud) {
  if (!noeud) return false;
  if (noeud->EstVerbe() && !noeud->EstCoordination() && noeud->ATraitSyntaxique(8)) return true;
  if (!noeud->mot || noeud->mot->DonneCategorie() != 51) return false;
  const SArbre* non = noeud->DonneDependantGauche(25);
  return non && non->mot && non->mot->EstMotFixe(MotFixeNonAdv);
}

namespace {

ResAnalyseFR::FabriqueMotResultat fabriqueMotResultat = nullptr;

// The (word, node) pairs of a tree in visit order.
using MotsEtNoeuds = std::vector<std::pair<Mot*, SArbre*>>;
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
  if (positions && phrase && m.DonneFin() > m.DonneDebut() && m.DonneFin() <= phrase->NbJetons()) {
    const int dernier = m.DonneFin() - 1;
    debut = phrase->DebutJetonDansTexteOrigAnalyse(m.DonneDebut());
    fin = phrase->FinJetonDansTexteOrigAnalyse(dernier);
    finAvecBlancs = fin + phrase->DonneNbBlancsOrig(dernier);
    texte = phrase->DonneChaineOrigAnalyse(m.DonneDebut(), m.DonneFin());
  }
  const Lexie* lexie = m.DonneLexie();
  const MotAnalyseImpl valeurs(debut, fin, finAvecBlancs, texte, m.DonneFormeCanonique(), m.DonneCategorie(),
                               m.DonneNoMot(), lexie ? lexie->NoMotRepresentant() : 0, m.EstFormeDicoOrdinaire(),
                               m.EstDrapeau3(), m.EstDrapeau8() || m.ADrapeauLexie3(), m.EstDrapeau29(),
                               !(lexie && lexie->EstDrapeau8()), positions && force,
                               positions && EstAttributNegatifOuTrait8(noeud));
  // Detached: no analyser, no links into the parser's arenas, no detections.
  return new MotAnalyseFR(valeurs, m.Clone(nullptr, 1 | 2));
}

int CompteDrapeau3(Mot* mot, SArbre*, void* sortie, std::int32_t, std::int32_t) {
  auto* n = static_cast<std::int32_t*>(sortie);
  if (mot->EstDrapeau3()) ++*n;
  return *n;
}

}  // namespace

void ResAnalyseFR::InstalleFabriqueMotsResultats(FabriqueMotResultat fabrique) { fabriqueMotResultat = fabrique; }

void ResAnalyseFR::DonneMotsArbreRetenu(std::vector<MotAnalyse*>& mots) {
  AnalyseCandidate* retenue = DonneAnalyseRetenue();
  if (!retenue || !retenue->arbre) return;
  if (analyseur_) {
    const std::uint8_t poids = retenue->arbre->poids;
    analyseur_->ReevalueCandidat(retenue);
    retenue->arbre->poids = poids;
  }
  for (auto [mot, noeud] : MotsDeLArbre(retenue->arbre))
    mots.push_back(NouveauMotAnalyse(*mot, phrase_, true, retenue->force != 0, noeud));
}

void ResAnalyseFR::DonneToutesLesLectures(std::vector<MotAnalyse*>& mots) {
  if (!analyseur_) return;
  for (Mot* m : analyseur_->DonneAnalex().DonneToutesLectures())
    if (m) mots.push_back(NouveauMotAnalyse(*m, phrase_, false, false, nullptr));
}

void ResAnalyseFR::DonneMotsResultat(std::list<InterfaceAnalex_MotResultat*>& mots) {
  AnalyseCandidate* retenue = DonneAnalyseRetenue();
  if (!retenue || !retenue->arbre || !fabriqueMotResultat) return;
  if (analyseur_) {
    const std::uint8_t poids = retenue->arbre->poids;
    analyseur_->ReevalueCandidat(retenue);
    retenue->arbre->poids = poids;
  }
  for (auto [mot, noeud] : MotsDeLArbre(retenue->arbre)) {
    const std::unique_ptr<Mot> copie(mot->Clone(nullptr, 1 | 2));
    if (InterfaceAnalex_MotResultat* r = fabriqueMotResultat(*copie)) mots.push_back(r);
  }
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
    if (type == EB_AuxFautif) return true;
    homophone |= type == EB_HomoFautif || type == EB_ParoFautif || type == EB_CorrSemHomo || type == EB_CorrSemParo;
  }
  if (homophone) return false;
  const auto* info = dynamic_cast<const InfoMotFR*>(a->DonneInfoMot());
  return info && (info->DonneDrapeaux() & 0x800) != 0;
}

std::uint16_t ResAnalyseFR::AjoutePrismeRectifications(int item, int arbre, int c, IdPrisme demande,
                                                       std::vector<std::uint16_t>* sortie) {
  if (!demande.EstVide() && demande != IdPrisme(ePrismeFR::Rectifications)) return 0;
  const Affiche* a = AfficheDeLItem(Alternatives(), arbre, item);
  const auto* info = a ? dynamic_cast<const InfoMotFR*>(a->DonneInfoMot()) : nullptr;
  if (!info || !info->EstNumeralSimple()) return 0;
  // The item holds one word information here: the display's.
  const IdPrisme p = info->PrismeRectification(c != 0);
  const IdPrisme rectifiee(ePrismeFR::RectificationsGraphieRectifiee);
  const bool estRectifiee = p == rectifiee;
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
  std::int32_t n = 0;
  if (candidat->arbre) candidat->arbre->VisiteMotsDansLOrdre(&n, CompteDrapeau3, 0, 0, false);
  candidat->cout = n;
}

void ResAnalyseFR::AjouteExtraitsPiecesJointes(ContexteAnalyse* contexte, AnalyseCandidate* candidat) {
  if (!extraits.empty() || !candidat || !candidat->arbre || !contexte || !phrase_) return;
  std::vector<std::pair<int, int>> spans;
  Maman racine{nullptr, candidat->arbre, 0, 0, 0};
  VisiteBornesPrismesDepuis(contexte, &racine, spans, false);
  for (auto [premier, fin] : spans) extraits.push_back(phrase_->DonneChaineOrigAnalyse(premier, fin));
}
