/*
 * Supplies the French data of the combinations controller and manages the life of the one
 * controller in the process. The assistant's titles, names and codes come from constant tables and
 * switches, where a number without an entry gives a neutral value rather than an error. Commun
 * builds the controller over a new assistant on demand, and Libere destroys it so that it can be
 * built again. The pointer, the attempt flag and the data path are changed under one mutex, and a
 * path counts only if it is set before the creation that should use it.
 */
#include "cooc/ctrl_combi_fr.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

#include "constantes/emplacement_fichiers_fr.h"

namespace {

// Indexed by the result of ConvertisRelation, whose numbers fix the order: parser code 81 converts
// to 6, and entry 6 is R_Combi_COD. A name inserted in the middle would shift those after it.
constexpr std::array<const char*, 25> kNomsRelations = {"R_Combi_Invalide",
                                                        "R_Combi_AdvModif",
                                                        "R_Combi_Appos",
                                                        "R_Combi_Attr",
                                                        "R_Combi_CCirc",
                                                        "R_Combi_CCircAdv",
                                                        "R_Combi_COD",
                                                        "R_Combi_CODINF",
                                                        "R_Combi_COI",
                                                        "R_Combi_ComplDeLAdj",
                                                        "R_Combi_ComplDeLAdjProp",
                                                        "R_Combi_ComplDuNom",
                                                        "R_Combi_ComplDuNomProp",
                                                        "R_Combi_COMPLINF",
                                                        "R_Combi_Coord",
                                                        "R_Combi_DeAdjSurPron",
                                                        "R_Combi_Epit",
                                                        "R_Combi_Sujet",
                                                        "R_Combi_SujetReel",
                                                        "R_Combi_INFCOD",
                                                        "R_Combi_EpitRelationnelle",
                                                        "R_Combi_EpitReferentielle",
                                                        "R_Combi_Compl",
                                                        "R_Combi_PrepAvant",
                                                        "R_Combi_PrepApres"};

struct TitreGroupe {
  const char16_t* long_;
  const char16_t* court;  // null: the long title
};

// The position is the group number the title methods receive, so equal texts, as at 2 and 3, are
// still separate groups and cannot be merged without renumbering the rest. A short title can join
// groups that the long ones keep apart: 9 and 10 both shorten to Complément de verbe.
constexpr std::array<TitreGroupe, 50> kTitresGroupesCombi = {{
    {u"Autres", nullptr},
    {u"Avec adjectif descriptif", u"Avec adjectif"},
    {u"Avec adjectif classificateur", u"Avec adjectif"},
    {u"Avec adjectif classificateur", u"Avec adjectif"},
    {u"Avec apposition", nullptr},
    {u"Avec nom complément", u"Avec nom"},
    {u"Avec verbe complément ", u"Avec verbe"},
    {u"Avec adjectif", nullptr},
    {u"Sujet", nullptr},
    {u"Complément direct", u"Complément de verbe"},
    {u"Complément autre", u"Complément de verbe"},
    {u"Attribut", nullptr},
    {u"Complément de nom", nullptr},
    {u"Complément d’adjectif", nullptr},
    {u"Complément d’adverbe", nullptr},
    {u"En apposition", nullptr},
    {u"Coordonné", nullptr},
    {u"Avec adverbe", u"Avec modificateur"},
    {u"Avec nom", nullptr},
    {u"Avec verbe", nullptr},
    {u"Avec adjectif", nullptr},
    {u"Adjectif descriptif", nullptr},
    {u"Adjectif classificateur", nullptr},
    {u"Attribut", nullptr},
    {u"Complément de verbe", nullptr},
    {u"Complément d’adjectif", nullptr},
    {u"Complément de pronom", nullptr},
    {u"Coordonné", nullptr},
    {u"Avec complément adverbial", nullptr},
    {u"Avec sujet", nullptr},
    {u"Avec complément direct", nullptr},
    {u"Avec autre complément", u"Avec modificateur"},
    {u"Avec attribut", nullptr},
    {u"Avec verbe complément", nullptr},
    {u"Avec adjectif", nullptr},
    {u"Épithète", nullptr},
    {u"Complément de nom", nullptr},
    {u"Attribut", nullptr},
    {u"Complément de verbe", nullptr},
    {u"Complément d’adjectif", nullptr},
    {u"Complément de pronom", nullptr},
    {u"Coordonné", nullptr},
    {u"Complément de verbe", nullptr},
    {u"Complément d’adjectif", nullptr},
    {u"Coordonné", nullptr},
    {u"Avec nom", nullptr},
    {u"En apposition", nullptr},
    {u"Avec adjectif", nullptr},
    {u"Préposition avant", nullptr},
    {u"Préposition après", nullptr},
}};

// The relation codes scored on tree links (bit 8 of their relation properties).
constexpr std::array<std::uint16_t, 35> kRelationsCombinables = {
    17, 25, 40, 50, 51, 57, 58,  59,  60,  61,  62,  63,  64,  69,  81,  83,  84, 85,
    88, 89, 90, 91, 92, 94, 136, 150, 151, 208, 225, 284, 291, 295, 297, 298, 299};

// About 4.907. std::log2 is not constexpr in C++20, so the value may be set during start-up, and
// static initialisers in other files should not count on it.
const float kConstanteLog = std::log2(30.0f);

std::mutex mutexCtrl;
// Written only under mutexCtrl but read without it on the fast path of Commun, hence the atomic.
std::atomic<const CtrlCombiPub*> ctrl{nullptr};
bool essaye = false;  // under mutexCtrl: a creation was tried since the last Libere
kdt::UniChemin fichierDonnees;

}  // namespace

// DonneClasseMot forwards here, which keeps the two in agreement. An unlisted category falls to 5,
// so a new noun-like one must be added to the first group.
std::uint8_t DonneClasseCategorieCombi(std::uint16_t c) {
  switch (c) {
    case 45:
    case 109:
    case 129:
    case 131:
    case 132:
    case 133:
      return 0;
    case 51:
    case 75:
      return 1;
    case 151:
      return 2;
    case 35:
    case 36:
    case 37:
    case 38:
      return 3;
    case 68:
      return 4;
    default:
      return 5;
  }
}

std::uint8_t AssistantCombiFR::DonneClasseMot(std::uint16_t c) const { return DonneClasseCategorieCombi(c); }

kdt::ChaineN AssistantCombiFR::DonneTitreGroupe(std::uint16_t g) const {
  return g < kTitresGroupesCombi.size() ? kdt::ChaineN(kTitresGroupesCombi[g].long_) : kdt::ChaineN(u"");
}

// Falls back on the long title where the table has no short one: group 1 gives Avec adjectif,
// group 4 gives Avec apposition.
kdt::ChaineN AssistantCombiFR::DonneTitreCourtGroupe(std::uint16_t g) const {
  if (g >= kTitresGroupesCombi.size()) return kdt::ChaineN(u"");
  const TitreGroupe& t = kTitresGroupesCombi[g];
  return kdt::ChaineN(t.court ? t.court : t.long_);
}

// The result points to a string literal: it stays valid for the whole run and must not be freed.
const char* AssistantCombiFR::DonneNomRelation(std::uint8_t r) const {
  return r < kNomsRelations.size() ? kNomsRelations[r] : "";
}

const EmplacementFichiers* AssistantCombiFR::DonneEmplacementFichiers() const {
  return EmplacementFichiersFR::Commun();
}

// Gives exactly one combination relation per parser code, though codes can share one: 84 and 85
// both give 8. Unlisted codes give 0, R_Combi_Invalide. The results never include 20 or 21, which
// EstRelationCompatibleCombi accepts beside 16 for code 150.
std::uint8_t AssistantCombiFR::ConvertisRelation(std::uint16_t r) const {
  switch (r) {
    case 2:
      return 14;
    case 20:
    case 25:
      return 1;
    case 40:
    case 209:
      return 2;
    case 50:
      return 3;
    case 61:
    case 62:
      return 4;
    case 64:
    case 65:
      return 5;
    case 81:
      return 6;
    case 83:
      return 7;
    case 84:
    case 85:
      return 8;
    case 89:
    case 90:
      return 9;
    case 91:
      return 10;
    case 92:
      return 11;
    case 94:
      return 12;
    case 98:
      return 22;
    case 100:
      return 13;
    case 115:
      return 15;
    case 150:
      return 16;
    case 295:
      return 17;
    case 297:
      return 18;
    case 325:
      return 19;
    case 327:
      return 23;
    case 328:
      return 24;
    default:
      return 0;
  }
}

float AssistantCombiFR::DonneConstanteLog() const { return kConstanteLog; }

// Independent of ConvertisRelation: 20 converts to 1 but is not in this list, while 299 is in it
// and converts to 0.
bool AssistantCombiFR::EstRelationCombinable(std::uint16_t r) const {
  for (std::uint16_t c : kRelationsCombinables)
    if (c == r) return true;
  return false;
}

// Looser than comparing with ConvertisRelation, since one parser code can suit several combination
// relations: 61 converts to 4, yet 4, 5 and 8 are accepted here. An unlisted code matches nothing,
// not even 0.
bool EstRelationCompatibleCombi(std::uint16_t r, std::uint8_t c) {
  switch (r) {
    case 2:
      return c == 14;
    case 17:
    case 89:
    case 90:
    case 208:
      return c == 9;
    case 20:
    case 25:
      return c == 1 || c == 5;
    case 29:
    case 59:
    case 64:
    case 65:
      return c == 5;
    case 40:
    case 209:
      return c == 2;
    case 50:
    case 51:
      return c == 3;
    case 57:
    case 61:
    case 62:
      return c == 4 || c == 5 || c == 8;
    case 58:
    case 60:
    case 63:
    case 69:
    case 84:
    case 85:
      return c == 8;
    case 81:
      return c == 6 || c == 19;
    case 83:
      return c == 7;
    case 88:
    case 292:
      return c == 4;
    case 91:
      return c == 10;
    case 92:
    case 136:
      return c == 11;
    case 94:
      return c == 12;
    case 98:
      return c == 22;
    case 100:
      return c == 13;
    case 115:
      return c == 15;
    case 150:
    case 151:
    case 171:
      return c == 16 || c == 20 || c == 21;
    case 295:
      return c == 17;
    case 297:
      return c == 18;
    case 327:
      return c == 23;
    case 328:
      return c == 24;
    default:
      return false;
  }
}

const CtrlCombiPub* CtrlCombiFR::Commun() {
  // Once a controller exists, no lock is taken. The acquire load pairs with the release store
  // below, so a thread that sees the pointer also sees the finished object.
  if (const CtrlCombiPub* c = ctrl.load(std::memory_order_acquire)) return c;
  std::lock_guard<std::mutex> verrou(mutexCtrl);
  if (!essaye) {
    // Set before the attempt so that a failure counts too: later calls skip the creation and
    // return null until Libere clears the flag, instead of retrying each time.
    essaye = true;
    // The controller owns the assistant from here; an exception leaves no controller.
    try {
      ctrl.store(CtrlCombiPub::CreeInstance(new AssistantCombiFR(), fichierDonnees), std::memory_order_release);
    } catch (...) {
    }
  }
  return ctrl.load(std::memory_order_acquire);
}

// Pointers obtained from Commun dangle after this, as the mutex guards the creation and not the
// use. Clearing the flag also lets a failed creation be tried again; the data path is kept.
void CtrlCombiFR::Libere() {
  std::lock_guard<std::mutex> verrou(mutexCtrl);
  delete ctrl.exchange(nullptr, std::memory_order_acq_rel);
  essaye = false;
}

// Leaves an existing controller in place: Commun goes on returning it until Libere is called. The
// lock keeps the path from changing while Commun passes it on.
void CtrlCombiFR::MetsFichierDonnees(const kdt::UniChemin& fichier) {
  std::lock_guard<std::mutex> verrou(mutexCtrl);
  fichierDonnees = fichier;
}
