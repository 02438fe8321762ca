// verbule perso: the user's personal dictionary.
//   verbule perso [--perso FICHIER] [--json] ajoute MOT [CATEGORIE [MODELE]]
//   verbule perso [--perso FICHIER] [--json] liste
//   verbule perso [--perso FICHIER] [--json] conjugue MOT
//   verbule perso [--perso FICHIER] [--json] importe FICHIER
// An added word gets its category (inferred when none is given), its
// gender-number forms or, for a verb, its conjugation by a model; the
// dictionary is saved at once. `importe` converts a personal dictionary of
// the legacy block-file format into this one.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dico/conjugaison/table_modeles_conjugaison.h"
#include "dico/modeles_conjugaison.h"
#include "dico/perso/conversion_dico_perso.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "dico_perso_hote.h"
#include "hote.h"
#include "mots/morphologie.h"
#include "options.h"
#include "verbule/outils_dico_perso.h"
#include "verbule/structures_dicos_perso.h"

namespace {

using rdico::InfoFormeCanoniqueDicoPerso;
using rdico::InfoFormeCanoniqueDicoPersoFR;

constexpr char kNom[] = "verbule perso";

struct NomCategoriePerso {
  const char* nom;
  std::uint32_t no;
};
// The names a user may give a category (besides the exchange names and 1-9).
constexpr NomCategoriePerso kNomsCategories[] = {
    {"nom", 1},   {"adjectif", 2}, {"interjection", 3}, {"adverbe", 4}, {"locution-latine", 5}, {"nom-propre", 6},
    {"sigle", 7}, {"acronyme", 7}, {"verbe", 8},        {"préfixe", 9}, {"prefixe", 9},
};
// Indexed by category number, so the order must follow the numbers in kNomsCategories; entry 0 is
// empty, and readers check that the number is at most 9 first.
constexpr const char* kLibellesCategories[] = {
    "",      "nom",    "adjectif", "interjection", "adverbe", "locution latine", "nom propre", "sigle ou acronyme",
    "verbe", "préfixe"};

// Tries the table, then a single digit from 1 to 9, then the exchange names. Names may share a
// number: "sigle" and "acronyme" both give 7. Ajoute reads 0 as an unknown category.
std::uint32_t CategoriePourNom(const std::string& nom) {
  for (const auto& c : kNomsCategories)
    if (nom == c.nom) return c.no;
  if (nom.size() == 1 && nom[0] >= '1' && nom[0] <= '9') return static_cast<std::uint32_t>(nom[0] - '0');
  return InfoFormeCanoniqueDicoPersoFR::NoCategoriePourNom(kdt::ChaineN(nom));
}

// A model by its name ("aimer", "-cer (glacer)") or its number 0-48.
int ModelePourNom(const std::string& nom) {
  // Names win over numbers. At most two digits get as far as stoi, so it can neither throw nor
  // overflow: "7" and "07" both give 7, while "123" skips the conversion and ends as -1, which
  // Ajoute refuses.
  const int no = DonneNoModelePourNom(kdt::ChaineN(nom));
  if (no != kAucunModeleConjugaison) return no;
  if (!nom.empty() && nom.size() <= 2 && nom.find_first_not_of("0123456789") == std::string::npos) {
    const int n = std::stoi(nom);
    if (n < kNbModelesConjugaison) return n;
  }
  return -1;
}

// The two top bits of a type mark the spelling: 0x40 traditional, 0x80 rectified. A form with both
// or neither is not tied to one spelling and gets an empty text: 0x41 gives "traditionnelle", 0xC1
// gives "".
std::string Graphie(std::uint8_t type) {
  const bool t = type & 0x40, r = type & 0x80;
  return t == r ? "" : t ? "traditionnelle" : "rectifiée";
}

// The label of an inflection type: gender-number or verb form.
std::string LibelleType(std::uint8_t type) {
  // The low six bits hold the inflection. 1 to 4 are masculine singular, masculine plural,
  // feminine singular and feminine plural: for 3, t <= 2 fails and t % 2 is 1, hence feminine
  // singular. Verb forms are shifted by 5, so types 56 and 58 reach the two special labels as 51
  // and 53.
  const int t = type & 0x3F;
  kdt::ChaineN texte("");
  if (t >= 1 && t <= 4) {
    AjouteEtiquetteGenreNombre(texte, t <= 2 ? kMasculin : kFeminin, t % 2 ? kSingulier : kPluriel, false);
  } else if (t - 5 == 51) {
    return "ind. prés., 1re sing. (devant je inversé)";
  } else if (t - 5 == 53) {
    return "subj. imp., 1re sing. (devant je inversé)";
  } else {
    std::uint8_t m = 0, te = 0, p = 0, n = 0, g = 0, np = 0;
    DonneBitsFlexion(t - 5, m, te, p, n, g, np);
    // Only a past participle passes on its gender g and np; the other modes pass 0 for the gender
    // and n in place of np.
    AjouteEtiquetteVerbe(texte, m, te, p, m == kModeParticipePasse ? g : 0, m == kModeParticipePasse ? np : n);
  }
  std::string s = texte.PreteUTF8();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// Builds the JSON object shared by ajoute, liste and conjugue. The type is masked to its low six
// bits because the spelling goes out separately as "graphie". "modele" and "nom_modele" appear
// only when the word has a model, so a reader of the output must test for them.
nlohmann::json EnJSON(const InfoFormeCanoniqueDicoPerso& m) {
  nlohmann::json flexions = nlohmann::json::array();
  for (const auto& f : m.FormesFlechies())
    flexions.push_back({{"type", f.Type() & 0x3F},
                        {"forme", f.Forme().PreteUTF8()},
                        {"libelle", LibelleType(f.Type())},
                        {"graphie", Graphie(f.Type())}});
  nlohmann::json traits = nlohmann::json::array();
  for (const auto& t : m.Traits()) traits.push_back({{"trait", t.trait}, {"valeur", t.valeur}});
  nlohmann::json j = {{"forme", m.Forme().PreteUTF8()},
                      {"categorie", m.Categ()},
                      {"libelle", m.Categ() <= 9 ? kLibellesCategories[m.Categ()] : ""},
                      {"categorie_dico", m.CategorieDico()},
                      {"traits", traits},
                      {"flexions", flexions}};
  if (m.ModeleConjugaisonDico() >= 0) {
    j["modele"] = m.ModeleConjugaisonDico();
    j["nom_modele"] = DonneNomModele(m.ModeleConjugaisonDico()).PreteUTF8();
  }
  return j;
}

// Writes one line of tab-separated fields: the word, its label with any model in brackets, then
// its forms. The label comes from the French class when the cast succeeds and yields one,
// otherwise from kLibellesCategories, otherwise it is "?". A verb shows only its number of forms;
// conjugue prints them in full.
void AfficheMot(const InfoFormeCanoniqueDicoPerso& m) {
  const auto* fr = dynamic_cast<const InfoFormeCanoniqueDicoPersoFR*>(&m);
  const kdt::ChaineN libelle = fr ? fr->DonneLibelleCategorie(nullptr, 3) : kdt::ChaineN();
  std::string ligne = m.Forme().PreteUTF8() + "\t" +
                      (!libelle.EstVide() ? libelle.PreteUTF8()
                       : m.Categ() <= 9   ? kLibellesCategories[m.Categ()]
                                          : "?");
  if (m.ModeleConjugaisonDico() >= 0) ligne += " (" + DonneNomModele(m.ModeleConjugaisonDico()).PreteUTF8() + ")";
  if (!m.EstVerbe()) {
    std::string formes;
    for (const auto& f : m.FormesFlechies()) formes += (formes.empty() ? "" : ", ") + f.Forme().PreteUTF8();
    if (!formes.empty()) ligne += "\t" + formes;
  } else {
    ligne += "\t" + std::to_string(m.FormesFlechies().size()) + " formes";
  }
  std::printf("%s\n", ligne.c_str());
}

// State shared by the actions. Execute fills json while parsing, then the path, then the open
// dictionary, and calls an action only once all three are set.
struct Contexte {
  std::string chemin;
  bool json = false;
  std::shared_ptr<rdico::DicoPersoFichier> dico;
};

// Writes the dictionary to its path. A kdt exception becomes a message and exit code 1, which
// callers return as it is; 0 means they may go on to print their result.
int Enregistre(const Contexte& c) {
  std::error_code e;
  const auto dossier = std::filesystem::path(c.chemin).parent_path();
  // A bare file name such as "mots.txt" has an empty parent path, so there is no folder to create.
  // A file-system error is not thrown but put in e, which is not read: the save below decides the
  // outcome.
  if (!dossier.empty()) std::filesystem::create_directories(dossier, e);
  try {
    c.dico->Enregistre(kdt::UniChemin(c.chemin));
  } catch (const kdt::exceptions::Exception& x) {
    std::fprintf(stderr, "%s : %s\n", kNom, x.what());
    return 1;
  }
  return 0;
}

// a[0] is the action's own name, so two to four entries mean one to three arguments. The arguments
// are checked before the word is built, and the word before it enters the dictionary, so a refusal
// leaves both the dictionary and its file as they were.
int Ajoute(Contexte& c, const std::vector<std::string>& a, const OptionsCommande& options) {
  if (a.size() < 2 || a.size() > 4) return options.Refuse("ajoute MOT [CATEGORIE [MODELE]]");
  const kdt::ChaineN texte = TexteDeLaCommande("perso", a[1]);
  std::uint32_t categorie = 0;
  if (a.size() >= 3) {
    categorie = CategoriePourNom(a[2]);
    if (!categorie) return options.Refuse("catégorie inconnue « " + a[2] + " »");
  }
  int modele = kAucunModeleConjugaison;
  if (a.size() == 4) {
    if (categorie != kCategPersoVerbe) return options.Refuse("un modèle de conjugaison ne va qu’avec un verbe");
    modele = ModelePourNom(a[3]);
    if (modele < 0) return options.Refuse("modèle de conjugaison inconnu « " + a[3] + " »");
  }
  auto mot = std::make_shared<InfoFormeCanoniqueDicoPersoFR>();
  // A category given: nothing inferred from the text (which keeps its spelling).
  if (categorie) {
    // The qualified name forces the base class's InitAvecForme, unlike the call in the other
    // branch. The forms are then generated from the category given; modele is still
    // kAucunModeleConjugaison when no model was typed.
    mot->InfoFormeCanoniqueDicoPerso::InitAvecForme(texte);
    mot->InfereEtGenere(categorie, modele, 3, 3, 3, 3);
  } else {
    mot->InitAvecForme(texte);
  }
  mot->AjouteTraitsParDefaut();
  int alerte = 0;
  if (!mot->EstUneConfigLegale(&alerte)) {
    const std::string raison = rdico::Localiser(nullptr, rdico::DonneAlerteChaineLing(alerte)).PreteUTF8();
    std::fprintf(stderr, "%s : « %s » refusé : %s\n", kNom, a[1].c_str(), raison.c_str());
    return 1;
  }
  // The entry returned by the dictionary, rather than mot, is what gets printed, and only once the
  // save has succeeded.
  auto garde = c.dico->Ajoute(mot);
  if (const int code = Enregistre(c)) return code;
  if (c.json)
    std::printf("%s\n", EnJSON(*garde).dump(2).c_str());
  else
    AfficheMot(*garde);
  return 0;
}

// An empty dictionary prints [] in JSON and nothing as text; the exit code is 0 in both cases.
int Liste(const Contexte& c) {
  if (c.json) {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& m : c.dico->Mots()) j.push_back(EnJSON(*m));
    std::printf("%s\n", j.dump(2).c_str());
  } else {
    for (const auto& m : c.dico->Mots()) AfficheMot(*m);
  }
  return 0;
}

int Conjugue(const Contexte& c, const std::string& mot, ContextePerso& contexte) {
  const kdt::ChaineN texte = TexteDeLaCommande("perso", mot);
  std::shared_ptr<InfoFormeCanoniqueDicoPerso> verbe;
  // There is no break: when several entries match, the last verb wins, and words of another
  // category with the same spelling are passed over.
  for (const auto& m : c.dico->Cherche(texte))
    if (m->EstVerbe()) verbe = m;
  if (!verbe) {
    std::fprintf(stderr, "%s : « %s » n’est pas un verbe du dictionnaire personnel %s\n", kNom, mot.c_str(),
                 c.chemin.c_str());
    return 1;
  }
  // A cast to a reference throws std::bad_cast when the entry is not of the French class, whereas
  // the pointer cast in AfficheMot gives null.
  const auto& fr = dynamic_cast<const InfoFormeCanoniqueDicoPersoFR&>(*verbe);
  int nombre = 0;
  const kdt::ChaineN resume = fr.DonneResumeConjugaison(&contexte, &nombre);
  if (c.json) {
    nlohmann::json j = EnJSON(*verbe);
    j["resume"] = resume.PreteUTF8();
    j["nombre_resume"] = nombre;
    std::printf("%s\n", j.dump(2).c_str());
    return 0;
  }
  std::printf("%s (%s)\n%s\n", verbe->Forme().PreteUTF8().c_str(),
              DonneNomModele(verbe->ModeleConjugaisonDico()).PreteUTF8().c_str(), resume.PreteUTF8().c_str());
  // The sort works on a copy, so the dictionary keeps its own order. Comparing only the low six
  // bits brings the traditional and rectified spellings of one form together, and a stable sort
  // keeps them in their original order.
  rdico::ListeFormesFlechiesDicoPerso formes = verbe->FormesFlechies();
  std::stable_sort(formes.begin(), formes.end(),
                   [](const auto& a, const auto& b) { return (a.Type() & 0x3F) < (b.Type() & 0x3F); });
  for (const auto& f : formes) {
    const std::string g = Graphie(f.Type());
    std::printf("  %-44s %s%s\n", LibelleType(f.Type()).c_str(), f.Forme().PreteUTF8().c_str(),
                g.empty() ? "" : ("   (graphie " + g + ")").c_str());
  }
  return 0;
}

// Converts straight into the open dictionary, then saves it. When the conversion throws a kdt
// exception, the return comes before Enregistre, so this command does not save the dictionary.
int Importe(Contexte& c, const std::string& fichier) {
  ResultatConversionDicoPerso r;
  try {
    r = ConvertisDicoPersoAncien(kdt::UniChemin(fichier), *c.dico);
  } catch (const kdt::exceptions::Exception& x) {
    std::fprintf(stderr, "%s : %s refusé, rien n’en est importé : %s\n", kNom, fichier.c_str(), x.what());
    return 1;
  }
  if (const int code = Enregistre(c)) return code;
  if (c.json) {
    std::printf("%s\n", nlohmann::json({{"importes", r.importes}, {"refuses", r.refuses}}).dump(2).c_str());
  } else {
    std::printf("%d mots importés", r.importes);
    if (r.refuses) std::printf(", %d refusés", r.refuses);
    std::printf("\n");
  }
  return 0;
}

int Execute(Hote& hote) {
  Contexte c;
  std::string perso;
  std::vector<std::string> a;
  OptionsCommande options(kNom,
                          "verbule perso [--perso FICHIER] [--json] (ajoute MOT [CATEGORIE [MODELE]] | liste | "
                          "conjugue MOT | importe FICHIER)",
                          "  CATEGORIE : nom, adjectif, interjection, adverbe, locution-latine, nom-propre, sigle,\n"
                          "              verbe, prefixe (ou 1-9) ; déduite du mot quand elle manque\n"
                          "  MODELE    : aimer, finir, courir, rendre ou un autre des 49 modèles (« -cer (glacer) »,\n"
                          "              ou son numéro 0-48) ; déduit du verbe quand il manque\n"
                          "  le dictionnaire : --perso FICHIER, sinon $VERBULE_PERSO, sinon\n"
                          "              $XDG_DATA_HOME/verbule/dico-perso.txt (~/.local/share/verbule/...)");
  // The minimum of 1 guarantees that a[0] exists below. The maximum of 4 fits the longest action,
  // ajoute with its three arguments; the actions then check their own counts. Options may stand
  // before or after the action, since Analyse accepts them anywhere until "--".
  options.Drapeau("--json", &c.json).Valeur("--perso", &perso).Positionnels(1, 4, &a);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  // Must follow Analyse, which fills perso; without --perso it is still empty here.
  c.chemin = CheminDicoPersoUtilisateur(perso);
  try {
    c.dico = OuvreDicoPersoUtilisateur(c.chemin);
  } catch (const kdt::exceptions::Exception& x) {
    std::fprintf(stderr, "%s : dictionnaire personnel illisible : %s\n", kNom, x.what());
    return 1;
  }
  const std::string& action = a[0];
  if (action == "ajoute") return Ajoute(c, a, options);
  if (action == "liste") return a.size() == 1 ? Liste(c) : options.Refuse("liste ne prend pas d’argument");
  if (action == "conjugue") {
    if (a.size() != 2) return options.Refuse("conjugue MOT");
    ContextePerso contexte(hote.options.langue);
    return Conjugue(c, a[1], contexte);
  }
  if (action == "importe") return a.size() == 2 ? Importe(c, a[1]) : options.Refuse("importe FICHIER");
  return options.Refuse("action inconnue « " + action + " »");
}

}  // namespace

VERBULE_COMMANDE(perso, "perso",
                 "perso [--perso FICHIER] [--json] (ajoute MOT [CATEGORIE [MODELE]] | liste | conjugue MOT | importe "
                 "FICHIER) : le dictionnaire personnel",
                 false, Execute);
