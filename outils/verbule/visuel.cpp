// verbule visuel [--json] [--illustrations F] [--module F] REQUETE [NO [INDICE]]:
// the visual dictionary of a pair of files (by default those of the data
// folder): its state, a screen with its labels and leader lines, a label,
// a term, an illustration, a list of illustrations with its thematic paths,
// the built-in point lists; --sortie writes the picture asked for.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "constantes/emplacement_fichiers_fr.h"
#include "hote.h"
#include "options.h"
#include "verbule/alerte_dialogue.h"
#include "verbule/prefs_ling.h"
#include "visuel/dechiffrement_image.h"
#include "visuel/donnees_visuel.h"

namespace {

using nlohmann::json;
using visuel::IdEcran;

constexpr char kUsage[] =
    "verbule visuel [--json] [--illustrations FICHIER] [--module FICHIER] [--cle HEX] [--vecteur HEX] "
    "[--sortie FICHIER] [--explosee] [--limite N] (etat | ecran NO [INDICE] | etiquette NO | terme NO | "
    "illustration NO | liste NO | coordonnees NO)";
constexpr char kDetails[] =
    "  etat : les fichiers lus et ce qu’ils contiennent\n"
    "  ecran NO [INDICE] : l’écran, ses sous-images, leurs étiquettes et leurs filets (INDICE 0 par défaut)\n"
    "  etiquette NO, terme NO, illustration NO : l’élément et ses numéros\n"
    "  liste NO : les illustrations d’une liste et leurs chemins thématiques (--limite, 100 par défaut)\n"
    "  coordonnees NO : les listes de points intégrées\n"
    "  --sortie FICHIER : écrit l’image de l’écran, de l’étiquette ou de la vignette de l’illustration\n"
    "    (--explosee : la vue éclatée de sa sous-image)\n"
    "  --cle, --vecteur : la clé et le vecteur des images chiffrées (32 chiffres hexadécimaux)\n"
    "  Sans fichier de données visuelles, le module n’a pas de dictionnaire visuel.";

// A null pointer becomes an empty string, so a missing text stays a string in the JSON rather than
// turning into null.
std::string Texte(const std::shared_ptr<kdt::UniChaine>& t) { return t ? t->PreteUTF8() : std::string(); }

// Gives a two-number array: nlohmann makes an object from a braced list only when its elements are
// all pairs that begin with a string.
json Point(const visuel::Coordonnee& c) { return {c.x, c.y}; }

json Position(const visuel::PositionEtiquette& p) {
  return {{"etiquette", p.noEtiquette}, {"point", Point(p)}, {"code", p.codePosition}};
}

// The image is fetched just for its size. Without one the member is null, which the text form
// prints as "aucun"; both branches are wrapped in json because the conditional needs a common
// type.
json Etiquette(visuel::DonneesVisuelFormatPlumeralImpl& d, std::uint32_t no) {
  const visuel::Image image = d.DonneImageEtiquette(no);
  return {{"numero", no},
          {"texte", Texte(d.DonneTexteEtiquette(static_cast<int>(no)))},
          {"image_de", d.DonneNoEtiquetteImage(static_cast<int>(no))},
          {"position", Position(d.DonnePositionEtiquette(no))},
          {"octets_image", image ? json(image->Taille()) : json(nullptr)}};
}

// Shared by the three kinds of leader lines that come grouped by sub-image. It keeps the order of
// the list and lets the caller's function describe one element, so the grouping is written the
// same way for all three.
template <class T, class F>
json Groupes(const visuel::ListeParSousImage<T>& liste, F&& element) {
  json r = json::array();
  for (const auto& [sousImage, elements] : liste) {
    json e = json::array();
    for (const T& x : elements) e.push_back(element(x));
    r.push_back({{"sous_image", sousImage}, {"elements", e}});
  }
  return r;
}

// Collects what the data gives for one screen in a single object, with the labels of each
// sub-image expanded through Etiquette. "present" is asked separately from the image, so a reader
// can tell whether the screen is known even when "octets_image" is null.
json Ecran(visuel::DonneesVisuelFormatPlumeralImpl& d, const IdEcran& ecran) {
  const visuel::Image image = d.DonneImageEcran(ecran);
  json sousImages = json::array();
  for (const visuel::SousImage& s : d.DonneSousImagesVignette(ecran)) {
    json etiquettes = json::array();
    for (std::uint32_t no : s.etiquettes) etiquettes.push_back(Etiquette(d, no));
    sousImages.push_back(
        {{"numero", s.numero}, {"terme", d.DonneNoTermeSousImage(s.numero)}, {"etiquettes", etiquettes}});
  }
  json filetsIllustration = json::array();
  for (const visuel::FiletIllustration& f : d.DonneFiletsIllustration(ecran))
    filetsIllustration.push_back({{"sous_image", f.noSousImage}, {"etiquette", Position(f.etiquette)}});
  return {
      {"ecran", {ecran.noEcran, ecran.indiceEcran}},
      {"present", d.PossedeEcran(ecran)},
      {"octets_image", image ? json(image->Taille()) : json(nullptr)},
      {"chemin_thematique", Texte(d.DonneTexteTerme(d.DonnePremierNombreVignette(ecran)))},
      {"indices", d.DonneNbIndicesEcran(ecran.noEcran)},
      {"sous_images", sousImages},
      {"crochets", Groupes(d.DonneFiletsCrochetsEtiquettes(ecran),
                           [](const visuel::FiletCrochetEtiquette& f) {
                             json points = json::array();
                             for (const visuel::Coordonnee& p : f.crochet.points) points.push_back(Point(p));
                             return json{{"etiquette", Position(f.etiquette)},
                                         {"points", points},
                                         {"type", static_cast<std::uint32_t>(f.crochet.type)}};
                           })},
      {"liens",
       Groupes(d.DonneFiletsLiensEtiquettes(ecran),
               [](const visuel::FiletLienEtiquette& f) {
                 // f.lien supplies both the coordinates and the link number.
                 return json{{"etiquette", Position(f.etiquette)}, {"point", Point(f.lien)}, {"lien", f.lien.noLien}};
               })},
      {"points", Groupes(d.DonneFiletsPointsEtiquettes(ecran),
                         [](const visuel::FiletPointEtiquette& f) {
                           return json{{"etiquette", Position(f.etiquette)}, {"point", Point(f.point)}};
                         })},
      {"filets_illustration", filetsIllustration}};
}

json Terme(visuel::DonneesVisuelFormatPlumeralImpl& d, int no) {
  return {{"numero", no},
          {"texte", Texte(d.DonneTexteTerme(static_cast<std::uint32_t>(no)))},
          {"ecran", {d.DonneNoEcranTerme(no), d.DonneIndiceEcranTerme(no)}},
          {"illustration", d.DonneNoIllusTerme(no)},
          {"sous_image", d.DonneNoSousImageTerme(no)},
          {"premier_nombre", d.DonnePremierNombreTerme(no)},
          {"dernier_nombre", d.DonneDernierNombreTerme(no)}};
}

// The illustration leads to its term first, and the selection and the text are then looked up by
// that term number, not by the illustration's own.
json Illustration(visuel::DonneesVisuelFormatPlumeralImpl& d, int no, bool explosee) {
  const int terme = static_cast<int>(d.DonneNoTermeIllus(no));
  double a, b, c, e;
  bool drapeau;
  d.DonneSelectionTerme(terme, a, b, c, e, drapeau);
  // Uses default-constructed preferences, not those of the command's context. Execute makes the
  // same call for --sortie, so the size reported here and the picture written are asked for in the
  // same way.
  const visuel::Image image = d.DonneImageVignetteIllus(PrefsLing(), no, explosee);
  return {{"numero", no},
          {"terme", terme},
          {"texte", Texte(d.DonneTexteTerme(static_cast<std::uint32_t>(terme)))},
          {"ecran", {d.DonneNoEcranIllus(no), d.DonneIndiceEcranIllus(no)}},
          {"selection", {a, b, c, e}},
          {"drapeau", drapeau},
          {"octets_vignette", image ? json(image->Taille()) : json(nullptr)}};
}

json Etat(visuel::DonneesVisuelFormatPlumeralImpl& d, const std::string& illustrations, const std::string& module) {
  // Takes the first two of the four header bytes: 3 and 1 give "3.1".
  auto version = [](const std::array<std::uint8_t, 4>& e) { return std::to_string(e[0]) + "." + std::to_string(e[1]); };
  std::error_code e;
  // One existing file is enough to get past "aucune donnée visuelle"; from there EstComplet
  // decides between "complet" and "incomplet". The error_code overload makes a path that cannot be
  // examined count as absent instead of throwing.
  const bool fichiers = std::filesystem::exists(illustrations, e) || std::filesystem::exists(module, e);
  return {{"etat", !fichiers        ? "aucune donnée visuelle"
                   : d.EstComplet() ? "complet"
                                    : "incomplet"},
          {"illustrations", illustrations},
          {"version_illustrations", version(d.DonneEnteteIllustrations())},
          {"module", module},
          {"version_module", version(d.DonneEnteteModule())},
          {"complet", d.EstComplet()},
          {"listes", d.DonneNbListesIllus()},
          {"termes_integres", d.DonneTableTermesIllusIntegree().NbUtilisees()}};
}

// The text form: one "clé : valeur" line per member; numbers of two values
// as (x, y); the objects of a list as "- " blocks, nested members indented.
std::string Valeur(const json& v) {
  // Returned as it is, because dump() would add quotes and escapes.
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null() || (v.is_array() && v.empty())) return "aucun";
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, and 2.0 as 2.
  if (v.is_number_float()) {
    char t[32];
    std::snprintf(t, sizeof t, "%.15g", v.get<double>());
    return t;
  }
  if (!v.is_array()) return v.dump();
  // Parentheses go around the innermost arrays only: [3, 0] gives "(3, 0)", and [[1, 2], [3, 4]]
  // gives "(1, 2), (3, 4)" with no outer pair.
  const bool plat = std::none_of(v.begin(), v.end(), [](const json& e) { return e.is_structured(); });
  std::string r;
  for (const json& e : v) r += (r.empty() ? "" : ", ") + Valeur(e);
  return plat ? "(" + r + ")" : r;
}

// Prints an object member by member and calls itself for nested objects. retrait is the column
// where the keys start; with tiret the dash takes the two columns before the first key, so retrait
// must then be at least 2, which the recursive call ensures by adding 4.
void AfficheTexte(const json& objet, int retrait, bool tiret = false) {
  bool premier = true;
  // nlohmann::json keeps its keys sorted, so members come out in alphabetical order and not in the
  // order the functions above list them. A label block therefore opens with "image_de", not
  // "numero".
  for (const auto& [cle, v] : objet.items()) {
    // With retrait 4 and tiret, the first line begins with two spaces and "- ", the following ones
    // with four spaces, so the keys line up.
    const std::string tete = tiret && premier ? std::string(retrait - 2, ' ') + "- " : std::string(retrait, ' ');
    premier = false;
    // Scalars and arrays of scalars fit on one line. An empty array counts as flat too, since
    // none_of holds for it, and Valeur prints it as "aucun".
    const bool plat =
        !v.is_structured() ||
        (v.is_array() && std::none_of(v.begin(), v.end(), [](const json& e) { return e.is_structured(); }));
    if (plat) {
      std::printf("%s%s : %s\n", tete.c_str(), cle.c_str(), Valeur(v).c_str());
    } else if (v.is_object()) {
      std::printf("%s%s :\n", tete.c_str(), cle.c_str());
      AfficheTexte(v, retrait + 2);
    } else {
      std::printf("%s%s :\n", tete.c_str(), cle.c_str());
      // Objects become dashed blocks, while other elements, such as the point lists of
      // "coordonnees", take one line each. Both put their dash at column retrait + 2.
      for (const json& e : v) {
        if (e.is_object())
          AfficheTexte(e, retrait + 4, true);
        else
          std::printf("%*s- %s\n", retrait + 2, "", Valeur(e).c_str());
      }
    }
  }
}

// The missing image is tested before the file is opened, because opening truncates: an existing
// file at that path is kept when there is nothing to write.
bool EcritImage(const visuel::Image& image, const std::string& chemin) {
  if (!image) {
    std::fprintf(stderr, "verbule visuel : pas d’image à écrire\n");
    return false;
  }
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(image->Octets().data()), static_cast<std::streamsize>(image->Taille()));
  // Covers a failed open as well, since a stream already in a failed state ignores the write and
  // stays failed.
  if (!f) std::fprintf(stderr, "verbule visuel : impossible d’écrire %s\n", chemin.c_str());
  return static_cast<bool>(f);
}

// Checks the arguments first, then opens the files and lets the chosen request fill one JSON
// object, which is printed as such or through AfficheTexte. It relies on hote.options alone and
// makes its own context, as main runs it without starting the module. Failures while reading or
// writing give code 1; refused arguments give the code of Refuse.
int Execute(Hote& hote) {
  bool enJson = false, explosee = false;
  std::string illustrations, module, cle, vecteur, sortie;
  long limite = 100;
  std::vector<std::string> positionnels;
  OptionsCommande options("verbule visuel", kUsage + std::string(kCodeLie), kDetails);
  options.Drapeau("--json", &enJson)
      .Drapeau("--explosee", &explosee)
      .Valeur("--illustrations", &illustrations)
      .Valeur("--module", &module)
      .Valeur("--cle", &cle)
      .Valeur("--vecteur", &vecteur)
      .Valeur("--sortie", &sortie)
      .Entier("--limite", 0, 0xFFFFFFFFL, &limite)
      .Positionnels(1, 3, &positionnels);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  const std::string& requete = positionnels[0];
  const bool sansNumero = requete == "etat";
  // "etat" must stand alone and any other request needs a number; a third argument goes with
  // "ecran" alone. So "etat 3", "terme" and "terme 4 1" are refused here, while an unknown word
  // followed by a number passes and is caught by the last branch below.
  if (sansNumero != (positionnels.size() == 1) || (positionnels.size() == 3 && requete != "ecran"))
    return options.Refuse("arguments de « " + requete + " » incorrects");
  long no = 0, indice = 0;
  for (std::size_t i = 1; i < positionnels.size(); ++i) {
    char* fin = nullptr;
    const long v = std::strtol(positionnels[i].c_str(), &fin, 10);
    // The bounds span both int and 32-bit unsigned, because the requests below read the number as
    // one or the other. The empty string needs its own test, since strtol would leave fin on the
    // terminator as for a good number; "12a" leaves it on the "a".
    if (positionnels[i].empty() || *fin || v < -2147483648L || v > 4294967295L)
      return options.Refuse("numéro refusé « " + positionnels[i] + " »");
    (i == 1 ? no : indice) = v;
  }
  // An empty string means that the option was not given, so it is let through here and leaves the
  // stored preference untouched further down.
  for (const std::string* c : {&cle, &vecteur})
    if (!c->empty() && !visuel::LisCleHexadecimale(*c)) return options.Refuse("clé refusée « " + *c + " »");

  // By default, the files where the module looks for them in the data folder.
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(hote.options.donnees));
  ContextePerso contexte(hote.options.langue);
  // The two defaults are independent: giving --illustrations alone still takes the module file
  // from its usual place.
  if (illustrations.empty())
    illustrations = kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(),
                                                                  kNomFichierIllustrations)
                        .Texte();
  if (module.empty()) module = visuel::DonneesVisuelFormatPlumeral::CheminModule(contexte).Texte();
  // Written to the preferences of this command's own context, before that context is handed to the
  // data object.
  if (!cle.empty()) contexte.DonneSourcePrefs().EcrisTexte(visuel::kCleImagesVisuel, cle);
  if (!vecteur.empty()) contexte.DonneSourcePrefs().EcrisTexte(visuel::kVecteurImagesVisuel, vecteur);
  // The alerts of the files go to standard error.
  DAlerteDeleguay::InstalleDelegue([](const DAlerteInfo& a) {
    std::fprintf(stderr, "verbule visuel : %s\n", a.Message().PreteUTF8().c_str());
    return 0;
  });

  try {
    // Built inside the try so that an exception from its constructor is reported like one from a
    // request.
    visuel::DonneesVisuelFormatPlumeralImpl d(contexte, kdt::UniChemin(illustrations), kdt::UniChemin(module));
    json r;
    // Stays null for "etat", "terme", "liste" and "coordonnees". With --sortie these requests
    // still print their result, then EcritImage reports that there is no image and the command
    // ends with code 1.
    visuel::Image image;
    const int n = static_cast<int>(no);
    if (requete == "etat") {
      r = Etat(d, illustrations, module);
    } else if (requete == "ecran") {
      const IdEcran ecran(static_cast<unsigned>(no), static_cast<int>(indice));
      r = Ecran(d, ecran);
      // Fetched again only for --sortie, as the JSON object holds no more than the size of the
      // picture.
      if (!sortie.empty()) image = d.DonneImageEcran(ecran);
    } else if (requete == "etiquette") {
      r = Etiquette(d, static_cast<std::uint32_t>(no));
      if (!sortie.empty()) image = d.DonneImageEtiquette(static_cast<std::uint32_t>(no));
    } else if (requete == "terme") {
      r = Terme(d, n);
    } else if (requete == "illustration") {
      r = Illustration(d, n, explosee);
      if (!sortie.empty()) image = d.DonneImageVignetteIllus(PrefsLing(), n, explosee);
    } else if (requete == "liste") {
      std::uint8_t nombre = 0;
      json illus = json::array();
      // Passes false for the exploded view, so --explosee has no effect on a list.
      for (unsigned i : d.DonneNosIllusPourNo(n)) illus.push_back(Illustration(d, static_cast<int>(i), false));
      // --limite bears on the thematic paths, not on the illustrations gathered above. The
      // option's upper bound of 0xFFFFFFFF makes the cast lossless. The count comes back through
      // an 8-bit variable, so it cannot exceed 255.
      const kdt::UniChaine chemins = d.DonneCheminsThematiquesPourNo(n, &nombre, static_cast<std::uint32_t>(limite));
      r = {{"numero", n}, {"illustrations", illus}, {"chemins_thematiques", chemins.PreteUTF8()}, {"nombre", nombre}};
    } else if (requete == "coordonnees") {
      json listes = json::array();
      // Builds lists of points, each point an [x, y] pair; the text form prints one list per line,
      // such as "- (1, 2), (3, 4)".
      for (const auto& l : d.DonneCoordonneesIntegrees(n)) {
        json points = json::array();
        for (const visuel::Coordonnee& p : l) points.push_back(Point(p));
        listes.push_back(points);
      }
      r = {{"numero", n}, {"listes", listes}};
    } else {
      return options.Refuse("requête inconnue « " + requete + " »");
    }
    DAlerteDeleguay::InstalleDelegue(nullptr);
    if (enJson)
      std::printf("%s\n", r.dump(2).c_str());
    else
      AfficheTexte(r, 0);
    // Comes after the result is printed, so a failed write gives code 1 with the full description
    // already on standard output.
    if (!sortie.empty() && !EcritImage(image, sortie)) return 1;
    return 0;
  } catch (const std::exception& e) {
    // Repeated here because an exception skips the removal inside the try.
    DAlerteDeleguay::InstalleDelegue(nullptr);
    std::fprintf(stderr, "verbule visuel : %s\n", e.what());
    return 1;
  }
}

}  // namespace

VERBULE_COMMANDE(visuel, "visuel",
                 "visuel [--json] [--illustrations F] [--module F] REQUETE : le dictionnaire visuel d’une paire de "
                 "fichiers (état, écran, étiquette, terme, illustration, liste, points intégrés)",
                 false, Execute);
