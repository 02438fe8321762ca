/*
 * Builds the data of a French conjugation article: links, table choice, agreement options and 40
 * lists of cells. CorpsConv settles voice, auxiliaries and options first, since each list depends
 * on them, then calls RemplisTemps for each list. RemplisTemps turns mood and tense into form
 * codes and has each cell composed either as a simple form or as an auxiliary plus participle, the
 * compound path calling the simple one for the auxiliary. Everything is written into one
 * generator, which Conv or ConvPourMot hands over, so a converter serves for a single call.
 */
#include "articles/conjugaisons/convertisseur_conjugaisons.h"

#include "constantes/no_mot_fixe.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "mots/forme_lexie.h"
#include "verbule/contexte_perso.h"
#include "verbule/xml_ouvrage.h"

using kdt::UniChaine;
using ListeCellules = XMLGenerateurConjugaisonsImplFR::ListeCellules;

namespace {

constexpr int kMotFixeAvoir = 1569, kMotFixeEtre = 1671, kMotFixeAller = 1553, kMotFixeVenir = 1858;

// The shared texts of the cells (apostrophes U+2019).
const UniChaine kJe = "je", kJElide = "j\xe2\x80\x99", kJeOuJ = "je/j\xe2\x80\x99", kTu = "tu", kIl = "il",
                kElle = "elle", kOn = "on", kNous = "nous", kVous = "vous", kIls = "ils", kElles = "elles", kNs = "ns",
                kVs = "vs", kQue = "que ", kQuElide = "qu\xe2\x80\x99", kRien = "";
// Indexed by form code minus 48, for the three imperative forms.
const char* const kSuffixesImperatif[] = {"-toi", "-nous", "-vous"};
// Indexed by person, 0 to 5, usually as code % 6. Elision keeps the first letter and adds the
// apostrophe, so "me " becomes "m’".
const char* const kPronomsReflechis[] = {"me ", "te ", "se ", "nous ", "vous ", "se "};
constexpr char kApostrophe[] = "\xe2\x80\x99";

// Accepts a null form and answers false, so callers need not test first. Only the presence of the
// attribute counts, not its value.
bool A(const FormeFR& f, std::uint16_t code) { return f && f->TrouveAttribut(code, nullptr); }
// Codes 0 to 41 are seven blocks of six persons: code / 6 gives the block and code % 6 the person.
bool EstPersonnel(int code) { return code >= 0 && code <= 41; }

// The sixteen option labels' fields, by Masque.
OptionAccord Option(const char* nom, int masque) { return OptionAccord(nom, masque); }
// The two low bits of the mask carry the agreement, 1 for feminine and 2 for plural, on top of
// 0x80 for an object placed before: feminine plural is 0x83.
void AjouteOptionsAvant(std::vector<OptionAccord>& l) {
  l.push_back(Option("COD masculin singulier avant", 0x80));
  l.push_back(Option("COD masculin pluriel avant", 0x82));
  l.push_back(Option("COD féminin singulier avant", 0x81));
  l.push_back(Option("COD féminin pluriel avant", 0x83));
}

}  // namespace

XMLConvertisseurConjugaisons::XMLConvertisseurConjugaisons(InterfaceAnalex_MotResultat* mot,
                                                           InterfaceAnalexFR* interface,
                                                           const OptionsConjugaison& options, const bool& drapeau)
    : mot_(mot),
      interface_(interface),
      contexte_(interface->DonneContextePerso()),
      options_(options),
      generateur_(std::make_unique<XMLGenerateurConjugaisonsImplFR>(interface->DonneContextePerso())) {
  // The interface has already been dereferenced at this point and so must not be null, whereas the
  // word may be.
  generateur_->DrapeauConversion = drapeau;
  auto p = options_.find(kOptionConjugaisonEstFormePronominale);
  // Kept apart from the voice chosen in CorpsConv: EmploiPronominal uses it to allow pronominal
  // forms for a verb whose traits do not foresee them.
  pronominalDemande_ = p != options_.end() && p->second != 0;
}

// Inside the class this name hides the free function Option, which is why RemplisOptionsAccord
// writes ::Option. A missing key gives the default, while a key present with value 0 gives 0.
int XMLConvertisseurConjugaisons::Option(const char* cle, int defaut) const {
  auto it = options_.find(cle);
  return it == options_.end() ? defaut : static_cast<int>(it->second);
}

// Moves the generator out, leaving the member null. Neither conversion may be called on the same
// object afterwards.
std::unique_ptr<XMLGenerateurConjugaisonsImplFR> XMLConvertisseurConjugaisons::Conv() {
  CorpsConv();
  return std::move(generateur_);
}

// Skips the conversion body and fills only the homograph link, with the plain text of the word.
std::unique_ptr<XMLGenerateurConjugaisonsImplFR> XMLConvertisseurConjugaisons::ConvPourMot() {
  auto& lien = generateur_->MotHomographePourLien;
  if (mot_) lien.Texte = mot_->ChaineMot();
  lien.Valeur = 0;
  lien.Pronom = false;
  lien.Flexions = true;
  return std::move(generateur_);
}

// ---- Conversion body ---------------------------------------------------------------

void XMLConvertisseurConjugaisons::CorpsConv() {
  auto* mot = mot_ ? mot_->DonneMotResultatFR() : nullptr;
  // Without a French word result the generator is handed back with nothing but its constructor
  // settings.
  if (!mot) return;
  XMLGenerateurConjugaisonsImplFR& g = *generateur_;
  const FormeFR forme = mot->FormeFR();
  // 1. Options.
  const bool traitPronominal = A(forme, 2026) || A(forme, 2671) || A(forme, 4402);
  // An explicit request wins over the traits, even when it is 0; the traits only supply the
  // default.
  const bool P = Option(kOptionConjugaisonEstFormePronominale, traitPronominal ? 1 : 0) != 0;
  const int variante = Option(kOptionConjugaisonVariantePhonetique, 0);
  OptionAccord demandeeAvoir, demandeeEtre;
  if (options_.count(kOptionConjugaisonMasqueOptionAccordAvecAvoir))
    demandeeAvoir = OptionAccord("", Option(kOptionConjugaisonMasqueOptionAccordAvecAvoir, 0));
  if (options_.count(kOptionConjugaisonMasqueOptionAccordAvecEtre))
    demandeeEtre = OptionAccord("", Option(kOptionConjugaisonMasqueOptionAccordAvecEtre, 0));
  // 3-4. Homograph link and highlighted text.
  auto& lien = g.MotHomographePourLien;
  // The link and the highlighted text are filled before the early returns below, so a word without
  // conjugation still has them.
  lien.Texte = mot->ChaineMotSansAffixes();
  lien.Valeur = forme ? forme->InfoMot ? forme->InfoMot->Info : 0 : 0;
  lien.Pronom = false;
  lien.Flexions = true;
  lien.DicoPerso = forme && !forme->EstDuDicoPrincipal();
  g.MetsChaineASurligner(mot->ChaineMotSansAffixes());
  // 5.
  if (!forme || forme->EstLocution()) return;
  // 6. Link to the other voice.
  g.EstFormePronominale = P;
  g.XMLLienPronominal = "";
  const bool essentiellementPronominal = A(forme, 2671) || A(forme, 4402);
  // No link when the verb exists only in the pronominal voice (2671 or 4402) or has no pronominal
  // use, because there is no other voice to show.
  if (forme->EstVerbe() && !essentiellementPronominal && !EstSansEmploiPronominal(forme)) {
    // The infinitive is built for the opposite voice and escaped before it goes between the tags.
    g.XMLLienPronominal = FormatTexte("<lien>%s</lien>", {EchappeXML(DonneInfinitif(forme, !P))});
    g.FormePronominaleLien = !P;
  }
  // 7. Written form of the headword.
  if (forme->EstVerbe()) {
    UniChaine infinitif = DonneInfinitif(forme, P);
    // Must precede the comparison, since the elided prefix is written with U+2019. "se laver" then
    // splits into the prefix "se " and "laver".
    infinitif.NormaliseApostrophe();
    UniChaine prefixe = "";
    for (const UniChaine& p : {UniChaine("se "), UniChaine("s\xe2\x80\x99")})
      if (infinitif.CommencePar(p)) {
        prefixe = p;
        infinitif.EnleveDebut(p.Longueur());
        break;
      }
    lien.MetsGraphie(infinitif, prefixe, "");
  }
  // 8.
  if (!interface_->AConjugaison(mot)) return;
  // 10-11. Tables.
  if (P) {
    // A pronominal verb gets no table with avoir. The table with être is dropped too when 2109 is
    // set or there is no past participle to compose with.
    g.AuxiliairesTableaux[0] = kTableauSimple;
    if (forme->EstFormeVerbale() && (A(forme, 2109) || !forme->AParticipePasse(&contexte_))) {
      g.NbTableaux = 1;
    } else {
      g.AuxiliairesTableaux[1] = kTableauEtre;
      g.NbTableaux = 2;
    }
  } else {
    g.NbTableaux = DonneAuxiliairesTableaux(*mot, g.AuxiliairesTableaux);
  }
  // Unless requested otherwise, the first compound table is current when there is one, else the
  // simple table.
  g.AuxiliaireCourant = Option(kOptionConjugaisonAuxiliaireCourant,
                               g.NbTableaux >= 2 ? g.AuxiliairesTableaux[1] : g.AuxiliairesTableaux[0]);
  g.AuxiliaireAvecFocus = Option(kOptionConjugaisonAuxiliaireAvecFocus, 0);
  // 13-14.
  const bool Inv = P ? EstParticipeInvariablePronominal(forme) : EstParticipeInvariable(forme);
  // No setting makes the conjugation subject feminine: masculine pronouns.
  g.SujetFeminin = 0;
  // 15-16. Participle-agreement options.
  RemplisOptionsAccord(forme, g.OptionsAccordAvoir, 1, P);
  RemplisOptionsAccord(forme, g.OptionsAccordEtre, 2, P);
  g.OptionChoisieAvoir = ChoisisOptionAccord(g.OptionsAccordAvoir, demandeeAvoir);
  g.OptionChoisieEtre = ChoisisOptionAccord(g.OptionsAccordEtre, demandeeEtre);
  const OptionAccord& Oa = g.OptionChoisieAvoir;
  const OptionAccord& Oe = g.OptionChoisieEtre;
  // The chosen option decides on agreement with the subject. An empty option list, as for a plain
  // verb with a variable participle, leaves it to the default rule.
  const bool S = g.OptionsAccordEtre.empty() ? AccordeAvecSujetParDefaut(forme, P) : Oe.AccordSujet;
  // Packs the agreement in two bits, feminine 1 and plural 2. DonneFlexionParticipe adds this to
  // 44, so 3 gives code 47.
  const int Ga = 2 * Oa.Pluriel + Oa.Feminin, Ge = 2 * Oe.Pluriel + Oe.Feminin;
  // 17. Tense lists: (mood, tense) of each list of a table.
  static constexpr int kSimples[12][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 2},
                                          {2, 1}, {3, 1}, {4, 1}, {4, 5}, {5, 1}, {6, 0}};
  static constexpr int kComposes[12][2] = {{0, 6},  {0, 7},  {0, 8}, {0, 9}, {1, 5}, {1, 7},
                                           {2, 10}, {2, 11}, {3, 5}, {4, 6}, {5, 5}, {6, 0}};
  // Fixed layout of the lists: 0 to 11 simple tenses, 12 to 23 with avoir, 24 to 35 with être, 36
  // to 39 periphrastic. Moving a row of the tables above moves its list as well.
  g.NbConjugaisons = 0;
  for (int i = 0; i < 12; ++i) {
    int n = 0;
    // Row 9 is mood 4, tense 5, the participles, which are composed without a reflexive pronoun.
    // The forms counted in NbConjugaisons come from this loop only.
    RemplisTemps(*mot, 0, kSimples[i][0], kSimples[i][1], 0, g.ListesCellules[i], &n, i == 9 ? false : P, false,
                 SansCOD);
    g.NbConjugaisons += n;
  }
  for (int i = 0; i < 12; ++i)
    RemplisTemps(*mot, 1, kComposes[i][0], kComposes[i][1], Ga, g.ListesCellules[12 + i], nullptr, false, false,
                 Oa.PlacementCOD);
  // Stops at 11 because list 35 is filled separately below, under its own condition.
  for (int i = 0; i < 11; ++i)
    RemplisTemps(*mot, 2, kComposes[i][0], kComposes[i][1], Ge, g.ListesCellules[24 + i], nullptr, P, S,
                 Oe.PlacementCOD);
  // Adds a plural cell behind the one already in lists 33 and 34, as in "être allé" then "être
  // allés". RemplisTemps drops it if the text is the same. An invariable participle, or a
  // pronominal verb that does not agree with its subject, has no such second form.
  if (!Inv && (!P || S)) {
    RemplisTemps(*mot, 2, 4, 6, Ge | 2, g.ListesCellules[33], nullptr, P, S, Oe.PlacementCOD);
    RemplisTemps(*mot, 2, 5, 5, Ge | 2, g.ListesCellules[34], nullptr, P, S, Oe.PlacementCOD);
  }
  if (forme->AParticipePasse(&contexte_))
    RemplisTemps(*mot, 2, 6, 0, Ge, g.ListesCellules[35], nullptr, P, S, Oe.PlacementCOD);
  int periphrastiques = 0;
  for (int i = 0; i < 4; ++i) {
    int n = 0;
    RemplisTemps(*mot, 0, 7, 12 + i, Ge, g.ListesCellules[36 + i], &n, P, S, SansCOD);
    periphrastiques += n;
  }
  g.ATempsPeriphrastiques = periphrastiques > 0;
  // 18. No pronunciation records are kept: a single variant.
  g.IndexVariantePhonetique = 0;
  (void)variante;
  // 19.
  g.NbTempsSimplesRemplis = 0;
  // A list counts as soon as it holds a cell, even a blank one.
  for (int i = 0; i < 12; ++i) g.NbTempsSimplesRemplis += g.ListesCellules[i].empty() ? 0 : 1;
}

// ---- Tense lists ---------------------------------------------------------------------

void XMLConvertisseurConjugaisons::RemplisTemps(MotResultatFR& mot, int groupe, int mode, int temps, int accord,
                                                ListeCellules& liste, int* compteur, bool pronominal, bool accordSujet,
                                                int placement) {
  const int cat = mot.NoCateg();
  const FormeFR forme = mot.FormeFR();
  // Returns before the counter is reset, so the caller must have set it to 0 itself.
  if (!(cat == 151 || cat == 205 || cat == 206 || cat == 208) || !forme) return;
  int local = 0;
  int& n = compteur ? *compteur : local;
  n = 0;
  XMLGenerateurConjugaisonsImplFR& g = *generateur_;
  // Replaces only the gender bit with that of the subject; the plural bit stays, which the second
  // call for lists 33 and 34 relies on.
  if (accordSujet) accord = (accord & ~1) | g.SujetFeminin;
  int marques = 0;
  if (pronominal && EmploiPronominal(forme)) {
    marques = kMarquePronominal;
    // With trait 2067 the participle does not agree in the pronominal voice, so the masculine
    // singular is used whatever option was chosen.
    if (A(forme, 2067)) accord = 0;
  }
  const bool pm = marques & kMarquePronominal;
  FormeFR auxiliaire;
  if (groupe == 1 || groupe == 2) {
    FormeFR premiere, seconde;
    DonneFormesAuxiliaires(mot, premiere, seconde, pronominal);
    // Group 1 wants avoir and group 2 the other auxiliary, whichever comes first for the verb.
    // With être first and avoir second, group 1 takes the second. If avoir is not found, its list
    // stays empty.
    if (groupe == 1) {
      auxiliaire = premiere && premiere->EstMotFixe(kMotFixeAvoir) ? premiere : seconde;
      if (!auxiliaire) return;
    } else {
      auxiliaire = premiere && !premiere->EstMotFixe(kMotFixeAvoir) ? premiere : seconde;
      if (!auxiliaire && !pronominal) return;
    }
  }
  const bool t2065 = A(forme, 2065), t2066 = A(forme, 2066), t2082 = A(forme, 2082);
  if (mode <= 2) {
    int base = -1;
    // A compound tense shares the block of the tense in which its auxiliary stands. Tenses 3 and 8
    // both give block 2, so person 3 has code 6 * 2 + 3 = 15, applied to the verb or to the
    // auxiliary.
    if (mode == 0)
      base = temps == 1 || temps == 6   ? 0
             : temps == 2 || temps == 7 ? 1
             : temps == 3 || temps == 8 ? 2
             : temps == 4 || temps == 9 ? 3
                                        : -1;
    if (mode == 1) base = temps == 1 || temps == 5 ? 4 : temps == 2 || temps == 7 ? 5 : -1;
    // Tense 11 of mood 2 borrows block 5 from mood 1, but gets no "que" because that is added for
    // mood 1 only.
    if (mode == 2) base = temps == 1 || temps == 10 ? 6 : temps == 11 ? 5 : -1;
    if (base < 0) return;
    // Pushes six cells whatever happens, leaving blanks for missing persons, so that the index in
    // the list remains the person.
    for (int p = 0; p < 6; ++p) {
      bool vide = false;
      // Trait 2082 keeps person 2 alone. Trait 2065 alone keeps persons 2 and 5, and 2066, with or
      // without 2065, keeps 2 to 5.
      if (pm) {
        if (t2082)
          vide = p != 2;
        else if (t2065 && t2066)
          vide = p <= 1;
        else if (t2065)
          vide = p != 2 && p != 5;
        else if (t2066)
          vide = p <= 1;
      }
      auto c = std::make_unique<CelluleConjugaison>();
      if (!vide) {
        const int code = 6 * base + p;
        UniChaine texte;
        if (auxiliaire)
          n += ComposeFormeComposee(texte, forme, auxiliaire, code, marques, DonneFlexionParticipe(forme, accord),
                                    accordSujet, placement, c.get());
        else
          n += ComposeFormeSimple(texte, forme, code, marques, c.get(), 0, 2);
        c->Forme = texte;
        if (!texte.EstVide()) {
          // The cell stores an address, so the pronoun functions must return the constants at the
          // top of the file and never a temporary.
          c->Pronom = &DonnePronomSujet(forme, auxiliaire, g.SujetFeminin, p, texte, pronominal);
          c->PronomAbrege = &DonnePronomAbrege(forme, auxiliaire, g.SujetFeminin, p, texte, pronominal);
          if (mode == 1) {
            const UniChaine& pr = *c->Pronom;
            // "que" elides before the third-person pronouns because they all begin with a vowel.
            c->Que = pr == kIl || pr == kElle || pr == kOn || pr == kIls || pr == kElles ? &kQuElide : &kQue;
          }
        }
        c->CodeFlexion = code;
      }
      liste.push_back(std::move(c));
    }
    return;
  }
  switch (mode) {
    case 3:
      if (temps != 1 && temps != 5) return;
      for (int code : {48, 49, 50}) {
        // Code 48 is blank as soon as one of the three traits is set. Codes 49 and 50 survive
        // 2066, even together with 2065, but not 2082. Blank cells keep the list at three entries.
        const bool vide = pm && (code == 48 ? t2065 || t2066 || t2082 : t2082 || (t2065 && !t2066));
        if (vide)
          liste.push_back(std::make_unique<CelluleConjugaison>());
        else
          AjouteCellule(forme, auxiliaire, accord, liste, n, code, marques, true, accordSujet, false, placement);
      }
      return;
    case 4:
      if (temps == 1) {
        AjouteCellule(forme, auxiliaire, accord, liste, n, 43, marques, false, accordSujet, false, placement);
      } else if (temps == 5) {
        AjouteCellule(forme, auxiliaire, accord, liste, n, 44, marques, true, accordSujet, false, placement);
        if (forme->AParticipePasseInvariable(&contexte_, false)) {
          // The masculine plural (46) comes before the feminine singular (45), so the order is not
          // that of the codes. An invariable participle still gets three blank cells, which keeps
          // the list at four.
          for (int code : {46, 45, 47}) {
            auto c = std::make_unique<CelluleConjugaison>();
            c->CodeFlexion = code;
            liste.push_back(std::move(c));
          }
        } else {
          for (int code : {46, 45, 47})
            AjouteCellule(forme, auxiliaire, accord, liste, n, code, marques, true, accordSujet, false, placement);
        }
      } else if (temps == 6) {
        AjouteCellule(forme, auxiliaire, accord, liste, n, 43, marques, true, accordSujet, true, placement);
      }
      return;
    case 5:
      if (temps == 1) {
        auto c = std::make_unique<CelluleConjugaison>();
        UniChaine texte;
        // The count returned is dropped, so the simple infinitive does not add to the number of
        // forms.
        ComposeFormeSimple(texte, forme, 42, marques, c.get(), 0, 2);
        c->Forme = texte;
        c->CodeFlexion = 42;
        liste.push_back(std::move(c));
      } else if (temps == 5) {
        AjouteCellule(forme, auxiliaire, accord, liste, n, 42, marques, true, accordSujet, true, placement);
      }
      return;
    case 6: {
      if (pm && (t2065 || t2066 || t2082)) return;
      const int m = marques | kMarqueJeInverse;
      // Code 52 is a fallback, tried only when 51 yields no form; 53 is tried in both cases.
      if (!AjouteCellule(forme, auxiliaire, accord, liste, n, 51, m, false, accordSujet, false, placement))
        AjouteCellule(forme, auxiliaire, accord, liste, n, 52, m, false, accordSujet, false, placement);
      AjouteCellule(forme, auxiliaire, accord, liste, n, 53, m, false, accordSujet, false, placement);
      return;
    }
    case 7:
      // Tenses 12 and 13 use block 0 of the semi-auxiliary, 14 and 15 use block 1.
      RemplisTempsPeriphrastique(mot, temps, accord, liste, marques, temps == 12 || temps == 13 ? 0 : 1, pronominal, n);
      return;
    default:
      return;
  }
}

// Returns whether the counter grew, not whether a cell was added: with toujours set, an empty text
// still adds a cell but gives false.
bool XMLConvertisseurConjugaisons::AjouteCellule(const FormeFR& forme, const FormeFR& auxiliaire, int accord,
                                                 ListeCellules& liste, int& compteur, int code, int marques,
                                                 bool toujours, bool accordSujet, bool sansDoublon, int placement) {
  const int avant = compteur;
  auto c = std::make_unique<CelluleConjugaison>();
  UniChaine texte;
  if (auxiliaire)
    compteur += ComposeFormeComposee(texte, forme, auxiliaire, code, marques, DonneFlexionParticipe(forme, accord),
                                     accordSujet, placement, c.get());
  else
    compteur += ComposeFormeSimple(texte, forme, code, marques, c.get(), 0, 2);
  if (texte.EstVide() && !toujours) return compteur > avant;
  // Compares with the last cell only. The count taken for the dropped form is undone, so the total
  // matches the cells kept.
  if (sansDoublon && !liste.empty() && texte == liste.back()->Forme) {
    compteur = avant;
    return false;
  }
  c->Forme = texte;
  c->Pronom = &kRien;
  c->CodeFlexion = code;
  liste.push_back(std::move(c));
  return compteur > avant;
}

// The text must not be empty, since its first character is read for the first person; the callers
// test this.
const UniChaine& XMLConvertisseurConjugaisons::DonnePronomSujet(const FormeFR& forme, const FormeFR& auxiliaire,
                                                                bool feminin, int personne, const UniChaine& texte,
                                                                bool pronominal) const {
  switch (personne) {
    case 0: {
      // Elision depends on the word that directly follows the pronoun, hence the auxiliary when
      // there is one: "ai" gives "j’" even for a verb beginning with a consonant.
      const FormeFR& f = auxiliaire ? auxiliaire : forme;
      if (f->PermetElisionPourTexte(texte)) return kJElide;
      // Shows both spellings when the rule above refuses elision but trait 1229 is set on a form
      // beginning with a vowel or h.
      if (kdt::UniCaractere::EstVoyelleOuH(texte[0]) && A(f, 1229)) return kJeOuJ;
      return kJe;
    }
    case 1:
      return kTu;
    case 2:
      if (pronominal && EstPronominalParticulierForme(*forme)) return kOn;
      return feminin ? kElle : kIl;
    case 3:
      return kNous;
    case 4:
      return kVous;
    case 5:
      return feminin ? kElles : kIls;
    default:
      return kRien;
  }
}

// Only "nous" and "vous" have a short form; the other persons go through DonnePronomSujet, elision
// included.
const UniChaine& XMLConvertisseurConjugaisons::DonnePronomAbrege(const FormeFR& forme, const FormeFR& auxiliaire,
                                                                 bool feminin, int personne, const UniChaine& texte,
                                                                 bool pronominal) const {
  if (personne == 3) return kNs;
  if (personne == 4) return kVs;
  return DonnePronomSujet(forme, auxiliaire, feminin, personne, texte, pronominal);
}

// ---- Composition ----------------------------------------------------------------------

UniChaine XMLConvertisseurConjugaisons::Graphies(const FormeFR& forme, int code) const {
  std::vector<kdt::ChaineN> graphies;
  // Form codes are offset by 21 from the dictionary's inflection numbers: the infinitive, code 42,
  // is number 63, the value that RemplisTempsPeriphrastique uses directly.
  forme->DonneGraphiesFlexion(graphies, &contexte_, static_cast<std::uint16_t>(21 + code), forme->NoVariante, 4, false);
  UniChaine texte = "";
  for (const auto& g : graphies) {
    // Alternative spellings are joined with a slash. The composition methods rely on it to count
    // the forms and to complete each one.
    if (!texte.EstVide()) texte += "/";
    texte += g;
  }
  return texte;
}

int XMLConvertisseurConjugaisons::ComposeFormeSimple(UniChaine& sortie, const FormeFR& forme, int code, int marques,
                                                     CelluleConjugaison* cellule, int selecteurObjet, int modeSuffixe,
                                                     bool en) const {
  sortie = "";
  if (EstPersonneExclue(forme, code)) return 0;
  sortie = Graphies(forme, code);
  // Counted before pronouns and suffixes are added: "paie/paye" has one slash and so counts as 2.
  const int nombre =
      sortie.EstVide() ? 0 : static_cast<int>(1 + std::count(sortie.U16().begin(), sortie.U16().end(), u'/'));
  if (cellule) {
    cellule->FormeNue = sortie;
    cellule->DrapeauPhonetique = forme->PermetElisionPourTexte(sortie);
    // Mode 0 hangs the object behind an imperative. The selector is a participle code, so 46 and
    // 47 give "les". The start is taken before the hyphen and the length includes it: "aie"
    // becomes "aie-les" with start 3 and length 4.
    if (modeSuffixe == 0) {
      cellule->DebutCOD = static_cast<int>(sortie.Longueur());
      sortie += "-";
      if (selecteurObjet == 46 || selecteurObjet == 47) {
        sortie += "les";
        cellule->LongueurCOD = 4;
      } else if (selecteurObjet == 44 || selecteurObjet == 45) {
        sortie += selecteurObjet == 44 ? "le" : "la";
        cellule->LongueurCOD = 3;
      } else {
        cellule->LongueurCOD = 1;
      }
    }
  }
  const bool avecEn = en || A(forme, 2130);
  // Trait 2671 brings the pronoun even when it was not asked for, except on participles, codes 44
  // to 47.
  if (!sortie.EstVide() && ((marques & kMarquePronominal) || (A(forme, 2671) && (code < 44 || code > 47)))) {
    if (code >= 48 && code <= 50) {
      sortie += kSuffixesImperatif[code - 48];
      if (avecEn) {
        if (code == 48) {
          // Removes "oi" from "-toi" before adding the elided end: "va-toi" becomes "va-t" and
          // then "va-t’en". The plural forms simply take "-en".
          sortie.EnleveFin(2);
          sortie += kApostrophe;
          sortie += "en";
        } else {
          sortie += "-en";
        }
      }
    } else if (code <= 53) {
      // Elision must be tested against what follows the pronoun, and that is "en " when it is
      // present: "se " before "en aller" gives "s’en aller".
      UniChaine suite = avecEn ? UniChaine("en ") + sortie : sortie;
      // Codes 42 to 47 have no person and take "se "; the inverted forms 51 to 53 are first person
      // and take "me ".
      UniChaine pronom = code <= 41 ? kPronomsReflechis[code % 6] : code <= 47 ? "se " : "me ";
      // The test on the second letter keeps "nous" and "vous" out, which do not elide.
      if (pronom[1] == u'e' && forme->PermetElisionPourTexte(suite)) pronom = pronom.SousChaine(0, 1) + kApostrophe;
      sortie = pronom + suite;
    }
  }
  if (!sortie.EstVide() && (marques & kMarqueJeInverse)) {
    // Each spelling gets its own "-je": "a/b" becomes "a-je/b" here and "a-je/b-je" after the next
    // line.
    sortie.Remplace("/", "-je/");
    sortie += "-je";
  }
  return nombre;
}

int XMLConvertisseurConjugaisons::ComposeFormeComposee(UniChaine& sortie, const FormeFR& forme,
                                                       const FormeFR& auxiliaire, int code, int marques,
                                                       int codeParticipe, bool accordSujet, int placement,
                                                       CelluleConjugaison* cellule) const {
  sortie = "";
  if (EstPersonneExclue(forme, code) || !auxiliaire) return 0;
  // A verb that lacks the simple form for this code gets no compound one either, unless it has
  // trait 1350.
  if (!A(forme, 1350) && Graphies(forme, code).EstVide()) return 0;
  int marquesAux = marques & kMarqueJeInverse;
  if (A(forme, 2671) || (marques & kMarquePronominal)) marquesAux |= kMarquePronominal;
  bool deplace = false;
  // An object placed in front must stand between the reflexive pronoun and the auxiliary. The
  // pronoun is therefore withheld from the auxiliary here and put back before the object further
  // down. Imperatives are left out, as their pronouns follow the verb.
  if (placement == CODAvant && (code < 48 || code > 50) && (marquesAux & kMarquePronominal)) {
    marquesAux &= ~kMarquePronominal;
    deplace = true;
  }
  int participe = codeParticipe < 0 ? 44 : codeParticipe;
  if (auxiliaire->EstMotFixe(kMotFixeEtre)) {
    const bool p = marquesAux & kMarquePronominal;
    // Plural codes are persons 3 to 5 of each block, the plural participles 46 and 47, and the
    // imperatives 49 and 50.
    const bool pluriel = (EstPersonnel(code) && code % 6 >= 3) || code == 46 || code == 47 || code == 49 || code == 50;
    const bool exclu = p && A(forme, 2067);
    bool mettre;
    // Plural agreement that does not come from the person: certain pronominal infinitives and
    // present participles with trait 1453, and the particular pronominal verbs unless the object
    // follows.
    auto autre = [&] {
      return ((code == 42 || code == 43) && marques == kMarquePronominal && A(forme, 1453)) ||
             (EstPronominalParticulierForme(*forme) && p && placement != CODApres);
    };
    if (pluriel && accordSujet)
      mettre = true;
    else if (pluriel && !p && !deplace)
      mettre = true;
    else
      mettre = autre();
    // Moves the participle to the plural while keeping its gender: 44 becomes 46 and 45 becomes
    // 47. Trait 2067 blocks this in the pronominal voice.
    if (mettre && !exclu) participe = participe == 45 || participe == 47 ? 47 : 46;
  }
  const UniChaine participeTexte = Graphies(forme, participe);
  if (participeTexte.EstVide()) return 0;
  if (cellule) cellule->LongueurTerminaison = DonneLongueurTerminaison(participeTexte, forme);
  int mode = 2;
  int placementEffectif = placement;
  // In the imperative the object goes behind the auxiliary with a hyphen, so the front placement
  // is switched off to avoid writing it twice.
  if (code >= 48 && code <= 50 && placement == CODAvant) {
    mode = 0;
    placementEffectif = SansCOD;
  }
  UniChaine texteAux;
  const int n = ComposeFormeSimple(texteAux, auxiliaire, code, marquesAux, cellule, participe, mode, A(forme, 2130));
  if (texteAux.EstVide()) return 0;
  // The participle is put after each spelling of the auxiliary: "a/b" with "P" becomes "a P/b P".
  texteAux.Remplace("/", UniChaine(" ") + participeTexte + "/");
  texteAux += " ";
  texteAux += participeTexte;
  if (placementEffectif == CODAvant) {
    UniChaine t = texteAux;
    // The withheld pronoun is written in full, because "le", "la" or "les" follows it and begins
    // with a consonant. With "me " the object starts at 3.
    UniChaine debut = deplace ? UniChaine(EstPersonnel(code) ? kPronomsReflechis[code % 6] : "se ") : UniChaine("");
    if (cellule) cellule->DebutCOD = static_cast<int>(debut.Longueur());
    if (participe == 46 || participe == 47) {
      debut += "les ";
      if (cellule) cellule->LongueurCOD = 4;
    } else {
      const UniChaine objet = participe == 45 ? "la" : "le";
      // Only the singular object can elide. The length counts the apostrophe, 2 for "l’", or the
      // space, 3 for "le ".
      if (auxiliaire->PermetElisionPourTexte(t)) {
        debut += objet.SousChaine(0, 1) + kApostrophe;
        if (cellule) cellule->LongueurCOD = 2;
      } else {
        debut += objet + " ";
        if (cellule) cellule->LongueurCOD = 3;
      }
    }
    texteAux = debut + t;
  } else if (placementEffectif == CODApres) {
    if (cellule) cellule->DebutCOD = static_cast<int>(texteAux.Longueur());
    // The leading space is part of the highlighted object: length 4 for " qqn" and 6 for " qqch.".
    const UniChaine objet = A(forme, 2074) ? " qqn" : " qqch.";
    texteAux += objet;
    if (cellule) cellule->LongueurCOD = static_cast<int>(objet.Longueur());
  }
  sortie = texteAux;
  return n;
}

// The particular pronominal verbs lack the first and second persons singular, and so the
// imperative 48 too.
bool XMLConvertisseurConjugaisons::EstPersonneExclue(const FormeFR& forme, int code) const {
  if (!EstPronominalParticulierForme(*forme)) return false;
  return (EstPersonnel(code) && code % 6 <= 1) || code == 48;
}

int XMLConvertisseurConjugaisons::DonneFlexionParticipe(const FormeFR& forme, int accord) const {
  if (forme->AParticipePasseInvariable(&contexte_, false)) return 44;
  return 44 + (accord & 3);
}

// Measures how far the agreed participle departs from the masculine singular: "allées" against
// "allé" shares 4 of its 6 letters, so the ending is 2.
int XMLConvertisseurConjugaisons::DonneLongueurTerminaison(const UniChaine& P, const FormeFR& forme) const {
  const UniChaine M = Graphies(forme, 44);
  auto prefixe = [](std::u16string_view a, std::u16string_view b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
  };
  const std::size_t c = prefixe(P.Vue(), M.Vue());
  const long tp = P.Trouve("-"), tm = M.Trouve("-");
  // When both texts have a hyphen, the comparison restarts at it, so that a difference in the
  // first part does not count the whole remainder as ending.
  if (c < P.Longueur() && tp >= 0 && tm >= 0) {
    const std::size_t commun =
        prefixe(P.Vue().substr(static_cast<std::size_t>(tp)), M.Vue().substr(static_cast<std::size_t>(tm)));
    return static_cast<int>(P.Longueur() - static_cast<std::size_t>(tp) - commun);
  }
  return static_cast<int>(P.Longueur() - c);
}

UniChaine XMLConvertisseurConjugaisons::DonneInfinitif(const FormeFR& forme, bool pronominal) const {
  if (!forme || !forme->EstVerbe()) return "";
  UniChaine texte;
  // A verb with trait 2671 gets its pronoun from ComposeFormeSimple even when the mark is 0.
  ComposeFormeSimple(texte, forme, 42, pronominal && EmploiPronominal(forme) ? kMarquePronominal : 0, nullptr, 0, 2);
  return texte;
}

bool XMLConvertisseurConjugaisons::EmploiPronominal(const FormeFR& forme) const {
  return !EstSansEmploiPronominal(forme) || (pronominalDemande_ && forme && forme->EstFormeVerbale());
}

bool XMLConvertisseurConjugaisons::EstSansEmploiPronominal(const FormeFR& forme) {
  return forme && forme->EstFormeVerbale() && !A(forme, 2671) && !A(forme, 4402) && !A(forme, 2026) && !A(forme, 2025);
}

// ---- Auxiliaries and options -------------------------------------------------------------

FormeFR XMLConvertisseurConjugaisons::FormeMotFixe(int motFixe) const {
  // The word result is temporary and released on return; only its form is handed out, or null when
  // no result was created.
  std::unique_ptr<MotResultatFR> m(
      interface_->CreeMotResultatPourNoMotEtCateg(DonneNoMotPourMotFixe(motFixe), 151, false, 0));
  return m ? m->FormeFR() : nullptr;
}

void XMLConvertisseurConjugaisons::DonneFormesAuxiliaires(MotResultatFR& mot, FormeFR& premiere, FormeFR& seconde,
                                                          bool pronominal) const {
  premiere = seconde = nullptr;
  bool avoir = false, deux = false;
  if (!mot.DonneAuxiliaire(contexte_, pronominal, &avoir, &deux)) return;
  premiere = FormeMotFixe(avoir ? kMotFixeAvoir : kMotFixeEtre);
  // When the verb takes both auxiliaries, the second is whichever the first is not.
  if (deux) seconde = FormeMotFixe(avoir ? kMotFixeEtre : kMotFixeAvoir);
}

int XMLConvertisseurConjugaisons::DonneAuxiliairesTableaux(MotResultatFR& mot,
                                                           std::array<CodeAuxiliaire, 3>& codes) const {
  FormeFR premiere, seconde;
  DonneFormesAuxiliaires(mot, premiere, seconde, false);
  int n = 0;
  // The simple table comes first, followed by the verb's preferred auxiliary: avoir then être
  // gives 3 tables, no auxiliary gives 1.
  codes[n++] = kTableauSimple;
  if (premiere) {
    const bool avoir = premiere->EstMotFixe(kMotFixeAvoir);
    codes[n++] = avoir ? kTableauAvoir : kTableauEtre;
    if (seconde) codes[n++] = avoir ? kTableauEtre : kTableauAvoir;
  }
  return n;
}

// The order of the options matters, because ChoisisOptionAccord falls back on the first. The list
// may stay empty: for avoir in the pronominal voice, and for être with a variable participle in
// the plain voice.
void XMLConvertisseurConjugaisons::RemplisOptionsAccord(const FormeFR& forme, std::vector<OptionAccord>& l,
                                                        int auxiliaire, bool pronominal) const {
  l.clear();
  if (pronominal) {
    if (auxiliaire != 2) return;
    if (EstParticipeInvariablePronominal(forme)) {
      l.push_back(::Option("PP invariable", 0));
    } else if (AOptionsCOD(forme)) {
      const bool sansAbsent = ExclutOptionCODAbsent(forme), sansSujet = ExclutAccordSujetPronominal(forme);
      if (!sansAbsent && sansSujet) {
        l.push_back(::Option("COD absent ou après", 0));
      } else if (!sansAbsent) {
        l.push_back(::Option("COD absent", 0x40));
        l.push_back(::Option("avec COD à droite", 0x100));
      } else {
        l.push_back(::Option("avec COD à droite", 0x100));
      }
      AjouteOptionsAvant(l);
    }
    return;
  }
  if (EstParticipeInvariable(forme)) {
    l.push_back(::Option("PP invariable", 0));
  } else if (auxiliaire == 1) {
    if (AdmetCODAvant(forme)) {
      l.push_back(::Option("COD absent ou après", 0));
      AjouteOptionsAvant(l);
    } else {
      l.push_back(::Option("PP invariable", 0));
    }
  }
}

// Returns the option rebuilt from its mask, without its label. A mask of 0 is replaced by that of
// the first option, which thus acts as the default.
OptionAccord XMLConvertisseurConjugaisons::ChoisisOptionAccord(const std::vector<OptionAccord>& liste,
                                                               const OptionAccord& demandee) {
  OptionAccord prise;
  for (const auto& o : liste)
    if (o.MemesChamps(demandee)) {
      prise = o;
      break;
    }
  int masque = prise.Masque();
  if (masque == 0 && !liste.empty()) masque = liste.front().Masque();
  return OptionAccord("", masque);
}

// The pronominal voice agrees by default only if nothing rules it out: no invariable participle,
// no exclusion of subject agreement, no exclusion of the absent-object option.
bool XMLConvertisseurConjugaisons::AccordeAvecSujetParDefaut(const FormeFR& forme, bool pronominal) const {
  if (pronominal)
    return !EstParticipeInvariablePronominal(forme) && !ExclutAccordSujetPronominal(forme) &&
           !ExclutOptionCODAbsent(forme);
  return !EstParticipeInvariable(forme);
}

bool XMLConvertisseurConjugaisons::EstParticipeInvariable(const FormeFR& f) const {
  return f && f->EstFormeVerbale() && f->AParticipePasseInvariable(&contexte_, true);
}
bool XMLConvertisseurConjugaisons::EstParticipeInvariablePronominal(const FormeFR& f) const {
  return f && f->EstFormeVerbale() && (A(f, 2067) || A(f, 2082) || EstParticipeInvariable(f));
}
bool XMLConvertisseurConjugaisons::ExclutAccordSujetPronominal(const FormeFR& f) const {
  return f && f->EstFormeVerbale() && (A(f, 2112) || EstParticipeInvariable(f));
}
bool XMLConvertisseurConjugaisons::ExclutOptionCODAbsent(const FormeFR& f) {
  return f && f->EstFormeVerbale() && (A(f, 2110) || A(f, 2111));
}
bool XMLConvertisseurConjugaisons::AOptionsCOD(const FormeFR& f) {
  return f && f->EstFormeVerbale() && (A(f, 2068) || A(f, 2069) || A(f, 2074) || A(f, 2110) || A(f, 2111));
}

bool XMLConvertisseurConjugaisons::AdmetCODAvant(const FormeFR& f) {
  if (!f) return false;
  if (f->EstInfoMotBit(21)) return true;
  ValeurTrait v;
  if (!f->EstFormeVerbale() || !f->TrouveAttribut(2681, &v)) return false;
  const std::int32_t valeur = ValeurEntiereDeValeur(2681, v);
  // The value 2930 (0xB72) has bit 0x10 set, so the bit test alone would refuse it; it is
  // therefore accepted by name first.
  return valeur == 2930 || !(valeur & 0x10);
}

// ---- Periphrastic tenses ---------------------------------------------------------------

void XMLConvertisseurConjugaisons::RemplisTempsPeriphrastique(MotResultatFR& mot, int temps, int, ListeCellules& liste,
                                                              int marques, int base, bool pronominal, int& compteur) {
  const FormeFR forme = mot.FormeFR();
  if (!forme || A(forme, 1280)) return;
  const bool venir = temps == 13 || temps == 15;
  const FormeFR semi = FormeMotFixe(venir ? kMotFixeVenir : kMotFixeAller);
  if (!semi) return;
  const bool pm = marques & kMarquePronominal;
  // Traits 2640 to 2643 belong to tenses 12 to 15 and hold a mask of the persons allowed, bit i
  // for person i: a value of 4 leaves person 2 only. Without the trait all persons pass.
  const std::uint16_t restriction = static_cast<std::uint16_t>(2640 + temps - 12);
  ValeurTrait v;
  const bool restreint = forme->TrouveAttribut(restriction, &v);
  const std::int32_t personnes = restreint ? ValeurEntiereDeValeur(restriction, v) : 0;
  const bool t2065 = A(forme, 2065), t2066 = A(forme, 2066);
  for (int i = 0; i < 6; ++i) {
    // Each condition can blank a person by itself; the blank cell is still pushed, so the list
    // keeps six entries.
    const bool vide = (A(forme, 2670) && i != 2) || (pm && A(forme, 2082) && i != 2) ||
                      (A(forme, 2063) && i != 2 && i != 5) || (A(forme, 1453) && i <= 1) ||
                      (pm && t2065 && !t2066 && i != 2 && i != 5) || (pm && (t2065 || t2066) && i <= 1) ||
                      (restreint && !(personnes & (1 << i)));
    auto c = std::make_unique<CelluleConjugaison>();
    if (!vide) {
      UniChaine texteSemi;
      // The pronominal mark is removed because the reflexive pronoun goes before the infinitive,
      // not before the semi-auxiliary. With base 1, person 2 has code 8.
      compteur += ComposeFormeSimple(texteSemi, semi, i + 6 * base, marques & ~kMarquePronominal, nullptr, 0, 2);
      if (!texteSemi.EstVide()) {
        c->Pronom = &DonnePronomSujet(forme, semi, generateur_->SujetFeminin, i, texteSemi, pronominal);
        c->PronomAbrege = &DonnePronomAbrege(forme, semi, generateur_->SujetFeminin, i, texteSemi, pronominal);
      }
      UniChaine texte = texteSemi + " ";
      const UniChaine infinitif = forme->DonnePremiereGraphiePourFlexion(&contexte_, 63);
      const bool reflechi = A(forme, 2671) || pm;
      const bool elidable = !infinitif.EstNulle() && forme->PermetElisionPourTexte(infinitif);
      bool suite = true;
      if (venir) {
        // "de" elides only when the infinitive follows directly; a reflexive pronoun in between
        // keeps "de " whole.
        if (elidable && !reflechi) {
          texte += UniChaine("d") + kApostrophe;
          suite = false;
        } else {
          texte += "de ";
        }
      }
      if (suite && reflechi) {
        const UniChaine pronom = kPronomsReflechis[i];
        // "en" begins with a vowel, so with trait 2130 the pronoun elides whatever the infinitive:
        // "m’" plus "en " plus "aller". Persons 3 and 4 are excluded because "nous" and "vous" do
        // not elide.
        if ((A(forme, 2130) || elidable) && i != 3 && i != 4)
          texte += pronom.SousChaine(0, 1) + kApostrophe;
        else
          texte += pronom;
        if (A(forme, 2130)) texte += "en ";
      }
      if (!infinitif.EstNulle()) texte += infinitif;
      c->Forme = texte;
      c->DrapeauPhonetique = A(semi, 1230);
    }
    liste.push_back(std::move(c));
  }
}
