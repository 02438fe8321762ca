// The pass of the word-sequence rules: for every trigger reading, the rows of
// its word are tried against it and the words that follow, and each matching
// row files its proposed readings over the matched span.

#include <array>
#include <initializer_list>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "analex/analex.h"
#include "analex/elisions.h"
#include "analex/propositions_position.h"
#include "analex/regles_sequences.h"
#include "analex/tranches_texte.h"
#include "analex/transfert_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/categories_formes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/formes_elidees.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "verbule/phrase.h"

namespace {

// Candidates of one following word, taken before any of them is tested.
using Candidats = boost::container::small_vector<Mot*, 16>;

// The flags of the matched sequence, kept for one trigger reading.
struct DrapeauxSequence {
  bool recouvre = false;
  bool elimine = false;
  bool recouvreDeclencheur = false;
  bool optionElimination = false;
};

// The word number whose rows a reading triggers. The lexicon files the
// plural determiner «des» as a word of its own (a contraction, trait 1440),
// not as a form of «un»: it takes the rows of «un», whose plural tests are
// written for it.
std::int32_t NoMotDeclencheur(const Mot* m) {
  if (m->DonneCategorie() == 53 && m->ATrait(1440) && !m->ATrait(1067) && m->DonneNombre() == 2)
    return DonneNoMotPourMotFixe(MotFixeUnDet);
  return m->DonneNoMot();
}

// The letters a first group's word keeps once elided («m» for «me»): empty
// unless the group is one elidable word ending in «e» and the next group one
// verb, «en» or «y», that begins with a vowel («me» + «avoir» is «m'a», «se»
// + «en» is «s'en»).
std::u16string_view LettresElidees(const std::uint16_t* premier, const std::uint16_t* second) {
  auto texte = [](std::uint16_t n) {
    return n >= 1 && n <= kNbMotsFixes && TableMotsFixes[n].texte ? std::u16string_view(TableMotsFixes[n].texte)
                                                                    : std::u16string_view();
  };
  if (premier[1] != 0 || second[1] != 0 || second[0] < 1 || second[0] > kNbMotsFixes) return {};
  if (TableMotsFixes[second[0]].categorie != 151 && second[0] != MotFixeEnPronPers &&
      second[0] != MotFixeYPronPers459)
    return {};
  std::u16string_view lettres = texte(premier[0]);
  const std::u16string_view verbe = texte(second[0]);
  if (lettres.size() < 2 || lettres.back() != u'e' || verbe.empty() || !kdt::UniCaractere::EstVoyelleOuH(verbe[0]))
    return {};
  lettres.remove_suffix(1);
  return EstChaineFormantMotEliday(lettres) ? lettres : std::u16string_view();
}

// A proposed reading spelled in its features, or its own spelling when it has no such form.
kdt::ChaineN FormeFlechieProposee(const Mot* p) {
  kdt::ChaineN flechie = p->DonneFormeFlechie(p->DonneModes(), p->DonneTemps(), p->DonnePersonnes(),
                                              p->DonneGenreAccord(), p->DonneNombre(), p->DonneOptionsGraphie());
  return flechie.EstVide() ? p->DonneChaine() : flechie;
}

// The reading of a verb (or clitic) proposed for the whole trigger, spelled
// with the elided word before it («m'a»), in the trigger's case, and weighed
// as the rule's first proposal. The word is elided only before a form that
// begins with a vowel: before «sont» it stays whole («ce sont»).
void EcritPaireElidee(Mot* verbe, const Mot* declencheur, std::u16string_view lettres, std::uint8_t confiance) {
  const kdt::ChaineN forme = FormeFlechieProposee(verbe);
  const bool elision = !forme.EstVide() && kdt::UniCaractere::EstVoyelleOuH(forme[0]);
  kdt::ChaineN elidee = kdt::ChaineN(std::u16string(lettres)) + kdt::ChaineN(elision ? u"\u2019" : u"e ") + forme;
  if (declencheur->CommenceParMajuscule()) elidee.MajusculisePremiereLettre();
  verbe->MetsForme(elidee);
  verbe->MetsFormeSauvee(elidee);
  verbe->AppliquePourcentage(confiance);
}

// The persons a proposed verb is spelled with: one person of its mask. With
// several («aie» / «ait» for persons 1 and 3), the person of the personal
// pronoun just before the trigger when the mask has it, else the third (a
// noun subject), else the lowest.
std::uint8_t PersonnesPourForme(const Mot* verbe, const Mot* declencheur) {
  const std::uint8_t personnes = verbe->DonnePersonnes();
  if ((personnes & (personnes - 1)) == 0) return personnes;
  if (const Mot* sujet = declencheur->TrouveMotAGauche(
          [](Mot* x) {
            const std::uint8_t q = x->DonnePersonnes();
            return x->EstCategorie(113) && q != 0 && (q & (q - 1)) == 0;
          },
          false, true);
      sujet && (sujet->DonnePersonnes() & personnes))
    return sujet->DonnePersonnes();
  if (personnes & 4) return 4;
  return static_cast<std::uint8_t>(personnes & -personnes);
}

// A determiner proposed with its features changed takes, among its spellings
// for them, the one the next word asks: «ton» / «ta», «ce» / «cet» (the form
// ending in a consonant before a vowel, the other before a consonant).
kdt::ChaineN FormeDeterminantSelonSuite(const Mot* p, const Mot* dernier, const kdt::ChaineN& forme) {
  const Lexie* lexie = p->DonneLexie();
  const Mot* suite = dernier->TrouveMotADroite([](Mot*) { return true; }, false, true);
  if (!lexie || !suite) return forme;
  const int g = (p->DonneGenre() == 0 || p->DonneGenre() == 3) ? 1 : p->DonneGenre();
  const int n = (p->DonneNombre() == 0 || p->DonneNombre() == 3) ? 1 : p->DonneNombre();
  const std::uint16_t flexion = static_cast<std::uint16_t>(17 + (n == 2 ? 1 : 0) + (g == 2 ? 2 : 0));
  std::vector<kdt::ChaineN> graphies;
  lexie->DonneGraphiesFlexion(graphies, p->DonneContextePerso(), flexion, 255, 4, false);
  const bool voyelle = suite->CommenceParVoyelleOuH();
  for (const kdt::ChaineN& x : graphies) {
    if (x.EstVide()) continue;
    const bool finConsonne = !kdt::UniCaractere::EstVoyelleOuH(x[x.Longueur() - 1]);
    if (finConsonne == voyelle) return x;
  }
  return forme;
}

}  // namespace

void Analex::VerifieConfusionsLexicales(ContexteAnalyse* contexte) {
  for (int p = debutSegment_; p < finSegment_; ++p) {
    if (!DansTables(p)) break;
    const ListeMots& liste = LecturesParDebut(p);
    std::size_t i = 0;
    while (i < liste.size()) {
      Mot* m = liste[i];
      Mot* suivant = i + 1 < liste.size() ? liste[i + 1] : nullptr;
      // Most lexemes have none of the paronym traits: one test of their filter.
      static constexpr std::array<std::uint64_t, 2> kTraitsParonymes = Lexie::MasqueTraits(
          {1428, 1427, 1426, 3462, 3838, 3463, 3464, 3688, kTraitPlurielPourMotEnEs,
           kTraitAdjectifPourAdverbeDePrix, kTraitAdjectifPourAdverbeApresSentir, kTraitPartenaireHomophone});
      // The lexeme's traits first: most readings are neither triggers nor
      // paronyms, and skip the span's tests.
      const bool declencheur = m->EstNonElimine() &&
                               (m->ATrait(1425) || NoMotDeclencheur(m) != m->DonneNoMot()) && !m->ATrait(4058);
      const Lexie* lexie = m->DonneLexie();
      const bool aParonymes = m->EstNonElimine() && lexie && lexie->PeutAvoirUnTraitDe(kTraitsParonymes);
      if ((declencheur || aParonymes) && !m->EstSegmentFormate1(false) &&
          (m->DonneAttributOctet() == 0 || m->ATraitLexical20())) {
        if (declencheur) AppliqueReglesSequences(contexte, m);
        if (aParonymes) {
          // A reading that is itself an uncertain «-ant» paronym is not looked at again.
          if (m->ATrait(1428) && !(m->DonneOrigine() == 3 && m->DonneCodeFormeVerbale() == 2))
            VerifieParonyme(m, 1428);
          for (std::uint16_t trait : std::initializer_list<typTrait>{
                   1427, 1426, 3462, 3838, 3463, 3464, 3688, kTraitPlurielPourMotEnEs,
                   kTraitAdjectifPourAdverbeDePrix, kTraitAdjectifPourAdverbeApresSentir, kTraitPartenaireHomophone})
            if (m->ATrait(trait)) VerifieParonyme(m, trait);
          // Heuristic of ours: the invariable word read for a plural in «-és»
          // («prés» → «près») is what the writer meant to type, so its own rows
          // are tried on it too («prés à partir» → «prêts»).
          if (m->ATrait(kTraitPlurielPourMotEnEs)) {
            boost::container::small_vector<Mot*, 4> paronymes;
            for (Mot* x : liste)
              if (x != m && x->DonneLectureSource() == m && x->DonneOrigine() == 3 && x->EstNonElimine() &&
                  x->ATrait(1425))
                paronymes.push_back(x);
            for (Mot* x : paronymes) AppliqueReglesSequences(contexte, x);
          }
        }
      }
      // New readings go to the head of the list: the walk goes on from the
      // reading that followed this one.
      if (!suivant) break;
      while (i < liste.size() && liste[i] != suivant) ++i;
    }
  }
}

void Analex::AppliqueReglesSequences(ContexteAnalyse* contexte, Mot* lecture) {
  const std::span<const RegleSequenceMots> bloc = TrouveReglesDuMot(NoMotDeclencheur(lecture));
  // The preposition read from a contracted token («au» → «à» + «le») is no
  // typed «à»: only the rows written for the contraction look at it.
  const bool contractee = lecture->EstDrapeauMorpho0() && phrase_ && phrase_->EstJetonExtra(lecture->DonneFin());
  DrapeauxSequence drapeaux;
  for (const RegleSequenceMots& regle : bloc) {
    if (contractee && !regle.contraction) continue;
    std::uint8_t certitude = regle.certitude, confiance = regle.confiance;
    if (regle.testReglages && !regle.testReglages(contexte_)) continue;
    if (regle.testMot && !regle.testMot(lecture, &certitude, &confiance)) continue;
    if (regle.testMotContexte && !regle.testMotContexte(contexte, lecture, &certitude, &confiance)) continue;
    const int debut = lecture->DonneDebut();
    int fin = lecture->DonneFin();
    Mot* dernier = lecture;
    auto candidats = [&](std::uint16_t categorie, int position, Candidats& sortie) {
      sortie.clear();
      if (!DansTables(position)) return;
      ParcourtCategA(categorie, position, 0, false, nullptr, false, [&sortie](Mot* m) {
        sortie.push_back(m);
        return true;
      });
    };
    auto passe = [&](int rang, Mot* m) {
      const TestsMotSuivant& t = regle.testsMotsSuivants[rang];
      return (!t.test || t.test(m, &certitude, &confiance)) &&
             (!t.testContexte || t.testContexte(contexte, m, &certitude, &confiance));
    };
    const std::uint16_t* categories = regle.categoriesMotsSuivants;
    if (categories[0] != 0) {
      Candidats liste;
      candidats(categories[0], fin, liste);
      Mot* second = nullptr;
      for (Mot* m : liste)
        if (passe(0, m)) {
          second = m;
          break;
        }
      if (!second) continue;
      dernier = second;
      fin = second->DonneFin();
      if (categories[1] != 0) {
        bool trouve = false;
        candidats(categories[1], fin, liste);
        Candidats quatriemes;
        for (Mot* troisieme : liste) {
          if (!passe(1, troisieme)) continue;
          dernier = troisieme;
          fin = troisieme->DonneFin();
          trouve = true;
          if (categories[2] == 0) continue;
          trouve = false;
          candidats(categories[2], fin, quatriemes);
          for (Mot* quatrieme : quatriemes)
            if (passe(2, quatrieme)) {
              dernier = quatrieme;
              fin = quatrieme->DonneFin();
              trouve = true;
              break;
            }
        }
        if (!trouve) continue;
      }
    }
    // Spans of the groups.
    const int m = lecture->EstDrapeauMorpho4() ? 1 : 0;
    const bool groupe2 = regle.propositions[1][0] != 0, groupe3 = regle.propositions[2][0] != 0;
    int bornes[3][2] = {{debut, fin}, {0, 0}, {0, 0}};
    if (groupe3) {
      bornes[0][1] = debut + 1 + m;
      bornes[1][0] = debut + 1 + m;
      bornes[1][1] = debut + 2;
      bornes[2][0] = debut + 2;
      bornes[2][1] = fin;
    } else if (groupe2) {
      int coupe = debut + 1 + m;
      if (categories[1] != 0)
        coupe = dernier->DonneDebut();
      else if (categories[0] != 0)
        coupe = lecture->DonneFin();
      bornes[0][1] = coupe;
      bornes[1][0] = coupe;
      bornes[1][1] = fin;
    }
    drapeaux.recouvre |= dernier->ATraitLexical78();
    drapeaux.elimine |= dernier->ATraitLexical79();
    drapeaux.recouvreDeclencheur |= dernier->ATraitLexical83();
    drapeaux.optionElimination |= dernier->ATraitLexical84();
    // A one-token trigger that stands for two words («ma» typed for «m'a»)
    // leaves the second group an empty span: the verb (or «en», «y») then
    // takes the whole token, spelled with the first group's word elided
    // before it, and stands for the pair; the first group is not proposed
    // alone.
    const std::u16string_view lettres = groupe2 && !groupe3 && bornes[1][0] >= bornes[1][1]
                                            ? LettresElidees(regle.propositions[0], regle.propositions[1])
                                            : std::u16string_view();
    if (!lettres.empty()) {
      if (Mot* verbe = AjoutePropositionRegle(lecture, dernier, regle, certitude, confiance, regle.propositions[1][0],
                                              debut, fin, regle.actions[1], false, false, drapeaux.recouvre,
                                              drapeaux.elimine, drapeaux.recouvreDeclencheur,
                                              drapeaux.optionElimination))
        EcritPaireElidee(verbe, lecture, lettres, confiance);
      continue;
    }
    for (int g = 0; g < 3; ++g) {
      const std::uint16_t* groupe = regle.propositions[g];
      if (groupe[0] == 0) continue;
      for (int k = 0; k < 3 && groupe[k] != 0; ++k)
        AjoutePropositionRegle(lecture, dernier, regle, certitude, confiance, groupe[k], bornes[g][0], bornes[g][1],
                               regle.actions[g], g == 0, groupe[1] != 0, drapeaux.recouvre, drapeaux.elimine,
                               drapeaux.recouvreDeclencheur, drapeaux.optionElimination);
    }
  }
}

namespace {

// «a jeun»: the fixed words that the proposed word `a` (spelled `propose`)
// makes with the next typed word («à jeun»), or with up to three typed words
// before it («au fur et a mesure»), which the typed text alone never finds;
// each stands for the proposal over the tokens, with its weight and its
// detection. Heuristic of ours: the «à» also begins a locution of up to four
// typed words after it («a plus tard», «a tout à l'heure»), `fin` ending the
// tokens taken; the proposed «compte» ends one with the typed verb before it
// («je me rends conte»).
void AjouteLocutionsDuAPropose(Analex& analex, Mot* a, const kdt::ChaineN& propose, FabriqueTypeDeDetection type,
                               const char* nom, int debut, int fin) {
  const int suivant = a->DonneFin();
  if (fin > suivant && (suivant >= analex.DonneFinSegment() || analex.DonneLgJeton(suivant) == 0)) return;
  // Kept buffers and lent lists: this runs for every proposed word.
  kdt::TexteEmprunte avant, apres, texte;
  const bool motsAvant = debut < a->DonneDebut(), motsApres = fin > suivant;
  if (motsAvant) EcritTexteSegmentEntre(analex, debut, a->DonneDebut(), *avant);
  texte.Joins(motsAvant ? avant->Vue() : std::u16string_view(), motsAvant ? u" " : u"", propose.Vue());
  if (motsApres) {
    EcritTexteSegmentEntre(analex, suivant, fin, *apres);
    avant.Joins(texte->Vue(), u" ", apres->Vue());
  }
  const kdt::ChaineN& lue = motsApres ? *avant : *texte;
  if (!analex.PeutTrouverMotsSeuls(lue, false)) return;
  kdt::ListePretee<Mot*> listeLues, listeRejetees;
  ListeMots& l = *listeLues;
  ListeMots& rejetees = *listeRejetees;
  analex.CreeMotsPourChaine(l, lue, false, true, false, false, 9, false, 0);
  for (Mot* m : l) {
    if (!m->EstLocution() || m->EstHorsPhrase()) {
      rejetees.push_back(m);
      continue;
    }
    m->RemplaceChaines(debut, fin);
    MetsBlancsApresLecture(analex, m);
    m->MetsRegleSequence(a->DonneRegleSequence());
    m->MetsPourcentage(a->DonnePourcentage());
    m->MetsOrigine(a->DonneOrigine());
    m->Detections(0).clear();
    if (type && m->AjouteDetectionAvecDrapeaux(type, 0, 0x400u, nullptr))
      for (const auto& d : m->Detections(0))
        if (d && d->typeDeDetection == type) d->nomDetection = nom;
    analex.ValideNouveauMot(m);
  }
  l.clear();
  SupprimeLectures(rejetees);
}

}  // namespace

Mot* Analex::AjoutePropositionRegle(Mot* declencheur, Mot* dernier, const RegleSequenceMots& regle,
                                    std::uint8_t certitude, std::uint8_t confiance, std::uint16_t noMotFixe, int debut,
                                    int fin, ActionPropositionSequence action, bool groupe1, bool plusieurs,
                                    bool recouvre, bool elimine, bool recouvreDeclencheur, bool optionElimination) {
  Mot* p = CopieMotFixe(noMotFixe, this);
  if (!p) return nullptr;
  const std::span<const RegleSequenceMots> table = ReglesSequencesMots();
  if (&regle >= table.data() && &regle < table.data() + table.size())
    p->MetsRegleSequence(static_cast<int>(&regle - table.data()));
  p->RemplaceChaines(debut, fin);
  // The general homophone message names the typed word: a row of that type
  // gives its proposal the trigger as source, as the homophone proposals do.
  if (regle.typeDetection && std::string_view(regle.typeDetection) == "Conf_HomoGeneral")
    p->MetsLectureSource(declencheur);
  const std::uint8_t genreFixe = p->DonneGenre(), nombreFixe = p->DonneNombre();
  if (!plusieurs) p->MetsPourcentage(128);
  if (groupe1) p->AppliquePourcentage(confiance);
  std::uint16_t enPlus = 0;
  TransmetsInfoMots(declencheur, dernier, p, regle.options, groupe1, 2, groupe1 ? nullptr : &enPlus);
  // The form's buffer goes back to the thread once the reading holds a copy.
  auto epelle = [p](kdt::ChaineN forme) {
    if (forme.EstVide()) return;
    if (p->CommenceParMajuscule()) forme.MajusculisePremiereLettre();
    p->MetsForme(forme);
    kdt::GardeTexte(forme);
  };
  if (action) {
    const std::uint8_t genre = p->DonneGenre(), nombre = p->DonneNombre();
    action(p);
    kdt::ChaineN forme;
    const std::uint16_t categorie = p->DonneCategorie();
    // A verb, or a verb the action made a participle or an auxiliary («était»
    // → «été»): its form follows its new modes.
    if (categorie == 151 || (categorie >= 205 && categorie <= 208)) {
      // Every later spelling of the reading regenerates its form from its
      // persons: they keep the one it is spelled with.
      if (categorie == 151) p->MetsPersonnes(PersonnesPourForme(p, declencheur));
      forme = p->DonneFormeFlechie(p->DonneModes(), p->DonneTemps(), p->DonnePersonnes(), p->DonneGenreAccord(),
                                   p->DonneNombre(), p->DonneOptionsGraphie());
    } else if (noMotFixe == MotFixeIl)
      // «il» is a word of its own in each gender: «il» for «quelle» is «elle».
      forme = kdt::ChaineN(TexteIl(p->DonneGenre(), p->DonneNombre()));
    else if (p->DonneGenre() != genre || p->DonneNombre() != nombre)
      // A pronoun or determiner the action inflected: «lui» made plural is «leur».
      forme = p->DonneFormeFlechie(0, 0, 0, p->DonneGenre(), p->DonneNombre(), p->DonneOptionsGraphie());
    if (p->DonneCategorie() == 53) forme = FormeDeterminantSelonSuite(p, dernier, forme);
    // «la» is a lexeme of its own: the feminine singular of «le» is spelled
    // «l’», which only stands before a vowel.
    if ((noMotFixe == MotFixeLeDet || noMotFixe == MotFixeLePronPers) && p->DonneGenre() == 2 &&
        p->DonneNombre() == 1)
      if (const Mot* suite = dernier->TrouveMotADroite([](Mot*) { return true; }, false, true);
          suite && !suite->CommenceParVoyelleOuH())
        forme = kdt::ChaineN(u"la");
    epelle(std::move(forme));
  }
  if (groupe1) {
    if (regle.propositions[1][0] != 0) {
      p->MetsDrapeauxMessagesSauves(p->DonneDrapeauxMessagesSauves() | 0x20);
      // No transfer from the last word follows: the blanks after the first
      // group are those typed after its span («lord de» → «lors» + «de»).
      if (phrase_ && fin > debut)
        p->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
    } else
      TransmetsInfoMots(declencheur, dernier, p, regle.options, false, 2, &enPlus);
  }
  // A word that took its gender and number from the words it stands for is
  // spelled in them: «qu'elle heure» → «quelle».
  if (const std::uint16_t c = p->DonneCategorie(); !action && c != 151 && !(c >= 205 && c <= 208) &&
                                                   (p->DonneGenre() != genreFixe || p->DonneNombre() != nombreFixe))
    epelle(p->DonneFormeFlechie(0, 0, 0, p->DonneGenre(), p->DonneNombre(), p->DonneOptionsGraphie()));
  const ServicesDetections& services = DonneServicesDetections();
  const FabriqueTypeDeDetection type =
      services.fabriquePourNom ? services.fabriquePourNom(regle.typeDetection) : nullptr;
  if (type)
    if (p->AjouteDetectionAvecDrapeaux(type, 0, groupe1 ? 0x400u : 0x480u, nullptr))
      for (const auto& d : p->Detections(0))
        if (d && d->typeDeDetection == type) d->nomDetection = regle.typeDetection;
  if (certitude == 0) p->MetsOrigine(3);
  // The fixed «près» heads «près de» + infinitive; the same word read as the
  // head of «près de» + noun group («prêt de la gare») goes with it.
  if (noMotFixe == MotFixePresPrep589) enPlus = 14;
  // The fixed «quoi qu'il en soit» is the adverbial expression; the lexicon's
  // words read it as an adverb too, which a comma may set off («Quoiqu'il en
  // soit, je viendrai»): the proposal gets that reading as well.
  if (noMotFixe == MotFixeQuoiQuIlEnSoit) enPlus = 35;
  // A proposed verb takes the euphonic «-t» typed after the trigger, as a read one does: «On-t-ils» → «Ont-ils».
  if (p->EstVerbe()) MarqueSujetInverse(p);
  const bool accepte = AjouteLecture(p);
  if (accepte && enPlus != 0) {
    Mot* clone = p->Clone(this, 0);
    clone->MetsCategorie(enPlus);
    if (!AjouteLecture(clone)) delete clone;
  }
  if (accepte && (recouvre || recouvreDeclencheur)) {
    const Predicat ordinaire = EstMotSaufOrigine1A5;
    MarqueLecturesCouvertes(recouvreDeclencheur ? declencheur : p, &ordinaire, 2, false, optionElimination);
  }
  if (accepte && elimine)
    ElimineLecture(p, EstMotSaufOrigine1A5, optionElimination, false, false, true, optionElimination);
  if (!accepte) {
    delete p;
    return nullptr;
  }
  if (groupe1 && noMotFixe == MotFixeAPrep && regle.propositions[1][0] == 0) {
    static const kdt::ChaineN kA(u"\u00E0");
    // The typed words after it, then those before it, the empty token of a
    // contraction («au») counted with its word.
    for (int fin = p->DonneFin() + 1, mots = 0; fin <= DonneFinSegment() && mots < 4; ++fin) {
      if (DonneLgJeton(fin - 1) == 0) continue;
      ++mots;
      AjouteLocutionsDuAPropose(*this, p, kA, type, regle.typeDetection, p->DonneDebut(), fin);
    }
    for (int debut = p->DonneDebut() - 1, mots = 0; debut >= DonneDebutSegment() && mots < 3; --debut) {
      if (DonneLgJeton(debut) == 0) continue;
      ++mots;
      AjouteLocutionsDuAPropose(*this, p, kA, type, regle.typeDetection, debut, p->DonneFin() + 1);
    }
  }
  // The proposed «savoir» begins one with the typed word after it: «je vous
  // serais gré» → «saurais gré».
  if (groupe1 && noMotFixe == MotFixeSavoir && regle.propositions[1][0] == 0) {
    int fin = p->DonneFin();
    while (fin < DonneFinSegment() && DonneLgJeton(fin) == 0) ++fin;
    if (fin < DonneFinSegment())
      AjouteLocutionsDuAPropose(*this, p, FormeFlechieProposee(p), type, regle.typeDetection, p->DonneDebut(),
                                fin + 1);
  }
  if (groupe1 && noMotFixe == MotFixeCompte && regle.propositions[1][0] == 0) {
    int debut = p->DonneDebut() - 1;
    while (debut >= DonneDebutSegment() && DonneLgJeton(debut) == 0) --debut;
    if (debut >= DonneDebutSegment())
      AjouteLocutionsDuAPropose(*this, p, kdt::ChaineN(u"compte"), type, regle.typeDetection, debut, p->DonneFin());
  }
  return p;
}

void Analex::MarqueLecturesCouvertes(Mot* lecture, const Predicat* predicat, std::uint16_t code, bool sens,
                                     bool eliminer) {
  if (lecture->EstMotFixe(MotFixeZzsegment)) return;
  const int debut = lecture->DonneDebut(), fin = lecture->DonneFin();
  auto paire = [](typCateg a, typCateg b, typCateg x, typCateg y) { return (a == x || a == y) && (b == x || b == y); };
  for (int k = debut; k < fin && DansTables(k); ++k)
    for (Mot* r : LecturesParDebut(k)) {
      if (r == lecture || !r->EstNonElimine() || r->DonneFin() > fin) continue;
      if (r->DonneFin() == fin && r->DonneDebut() == debut &&
          (paire(r->DonneCategorie(), lecture->DonneCategorie(), 12, 13) ||
           paire(r->DonneCategorie(), lecture->DonneCategorie(), 14, 15)))
        continue;
      if (predicat && (*predicat)(r) == sens) continue;
      if (lecture->DonneOrigine() != 0 && r->DonneOrigine() == 13) continue;
      if (eliminer)
        r->MetsEtat(1);
      else
        ClasseDifferenceAccents(r, code);
    }
}
