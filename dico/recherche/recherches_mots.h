// The pieces of the many-word searches of the main dictionary (joker,
// prefix and anagram searches, words for form numbers): the joker matching,
// the merge of forms grouped by word, the grouping of typed prefixes by
// category and the per-sense value filter. Stateless functions: any thread;
// every form handed back belongs to the caller's list.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/structure_dico.h"
#include "kdt/automate.h"
#include "kdt/chaine.h"
#include "verbule/compare_forme_dico.h"
#include "verbule/recherche_dico.h"

namespace rdico {

// Joker characters: «?» stands for one character, «*» for any run of them
// (none included), blanks aside: a pattern of one word finds words, not
// locutions. Every other character stands for itself.
inline constexpr char16_t kJokerUn = u'?';
inline constexpr char16_t kJokerSuite = u'*';

// The pattern without its joker characters.
kdt::ChaineN EnleveCaracteresJoker(const kdt::ChaineN& motif);
// Whether `texte` matches `motif` (case and accents count unless
// `sansCasseNiAccent`). Linear in the product of the lengths at worst.
bool CorrespondAuJoker(std::u16string_view motif, std::u16string_view texte, bool sansCasseNiAccent);
// Why a pattern cannot be searched (empty, jokers only, a blank or a
// control character), or the empty string.
std::string MotifJokerInvalide(const kdt::ChaineN& motif);
// Appends the forms of `automate` that match `motif`, in spelling order, at
// most `max` (0: no limit). The forms beginning with the pattern's literal
// start are walked; the delegate is asked every 4,096 forms walked.
// MalgrayCasse / MalgrayAccent in `options` make the match ignore case and
// accents (both together).
void TrouveFormeDansAutomate(const kdt::AutomateAcycliqueMin& automate, const kdt::ChaineN& motif,
                             const OptionsRechercheDico& options, std::uint64_t max,
                             kdt::AutomateAcycliqueMin::VecteurFormes& formes, DelegueInterruptionRecherche* delegue);

// Forms grouped by representative word number.
using GroupesFormesParMot = std::unordered_map<std::uint32_t, std::vector<InfoFormeFR>>;
// Chooses one form per word (the first under `compare`; with `censure`,
// offensive words are left out), then keeps the `limite` first words under
// `compare` (0: all), appended to `sortie` in that order.
void FusionneEtChoisiMeilleurDansListe(const GroupesFormesParMot& groupes, const CompareInfoFormeDico& compare,
                                       std::uint64_t limite, bool censure, ListeFormesDico& sortie);

// Typed terms by word category (0: any): each term, its «saint»/«st»
// variant, and the term without a leading article, pronoun, «de » or «ne »
// (without «se »/«s’», under the verb category).
using PrefixesParCategorie = std::map<std::uint16_t, std::vector<kdt::ChaineN>>;
void GroupePrefixesParCategorie(const std::vector<kdt::ChaineN>& termes, PrefixesParCategorie& sortie);

// One entry of a per-sense list: sense number in bits 0-6 of the first
// byte, a second byte, a value.
struct EntreeSens {
  std::uint8_t Sens = 0;
  std::uint8_t Octet = 0;
  std::uint16_t Valeur = 0;
};
// Appends the values of the entries of sense `sens` (bit 7 aside).
void AjouteValeursPourSens(std::vector<std::uint32_t>& sortie, const std::vector<EntreeSens>& entrees,
                           std::uint8_t sens);

// Whether a form is one of the placeholder verbs the analyser conjugates
// presumed verbs on («zzverbeprésumé…»): never an answer of a many-word
// search.
bool EstMotGabarit(const InfoFormeDicoFrancais& forme);

// The reader behind DonneMotPourNos, over a structure.
void DonneMotPourNosStructure(const RechercheDicoGrimoireFrancaisPrive::Structure& structure,
                              const std::vector<std::uint32_t>& nos, std::vector<ListeFormesDico>& resultats,
                              DelegueInterruptionRecherche* delegue);

// Options of these searches.
inline const kdt::ChaineN RegrouperMotsParRepresentant("RegrouperMotsParRepresentant");
inline const kdt::ChaineN FusionneSlmtFlexionAvecMemePhonetique("FusionneSlmtFlexionAvecMemePhonetique");

}  // namespace rdico
