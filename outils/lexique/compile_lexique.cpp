// The lexicon compiler, run by the build:
//   compile_lexique LEXIQUE HOMOPHONES ETIQUETTES CHOISIS FIXES RESERVES DOSSIER_DONNEES
// LEXIQUE and HOMOPHONES come from extrait_lexique.py; ETIQUETTES, CHOISIS,
// FIXES and RESERVES are the committed tables of outils/lexique/. Writes the dictionaries
// folder's files and DOSSIER_DONNEES/Lexique/ (entries, fixed words, report).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "analex/regles_sequences.h"
#include "analyse/sequences_table.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/exceptions.h"
#include "outils/lexique/dico.h"
#include "outils/lexique/ecrits_articles.h"
#include "outils/lexique/lexique.h"
#include "outils/lexique/sorties.h"
#include "verbule/noms_fichiers.h"

// Loads the tables, feeds the lexicon to one Compilateur, lets the marking passes alter its words,
// then hands it to the writers. A change to the words, such as a new trait, has to come before the
// first writer call, or the files written earlier would lack it. Returns 0 on success, 1 on an
// exception and 2 on a wrong argument count.
int main(int argc, char** argv) {
  // Eight operands plus the program name; the last one is the data folder.
  if (argc != 9) {
    std::fprintf(stderr,
                 "usage: compile_lexique LEXIQUE HOMOPHONES ETIQUETTES CHOISIS FIXES RESERVES REGIMES "
                 "DOSSIER_DONNEES\n");
    return 2;
  }
  namespace fs = std::filesystem;
  try {
    fs::path base = argv[8];
    fs::path dicos = base / "Dicos", sortie = base / "Lexique";
    // Done before the writers run, since std::ofstream does not make a missing folder.
    // create_directories also makes the parents and accepts a folder that exists, so a second run
    // into the same place works.
    for (const auto& d : {base / "Communes", dicos, base / "VerbFR", base / "Guides", base / "Traductions", sortie})
      fs::create_directories(d);
    // Correspondance::Charge throws on a table it cannot open or a malformed line, so a bad tag
    // table stops the run before the lexicon is read.
    lexique::Compilateur c(lexique::Correspondance::Charge(argv[3]), lexique::ChargeMotsChoisis(argv[4]),
                           lexique::ChargeMotsFixes(argv[5]), lexique::ChargeNumerosReserves(argv[6]));
    c.AjouteFichier(argv[1]);
    c.Termine();
    c.AjouteRegimes(lexique::ChargeRegimes(argv[7]));
    const std::size_t nomsJamaisNus = c.MarqueNomsJamaisNus();
    const std::size_t nomsDeuxGenres = c.MarqueNomsDeDeuxGenres();
    // The trigger words of the word-sequence rules carry trait 1425.
    ConstruitReglesSequencesMots();
    // A set, so that a word triggering several rules is passed once.
    std::set<int> declencheurs;
    for (const RegleSequenceMots& r : ReglesSequencesMots()) declencheurs.insert(r.noMotDeclencheur);
    c.AjouteTraitAuxMotsFixes(declencheurs, 1425);
    // The quotation marks that only open or only close say so (lexeme
    // indicator 0 for trait 1243, 2 for trait 1235): « “ ‹ and » ” ›.
    c.AjouteTraitAuxMotsFixes({MotFixeGuillemetOuvrant, MotFixeGuillemetAnglaisOuvrant, MotFixeGuillemetSimpleOuvrant},
                              1243);
    c.AjouteTraitAuxMotsFixes({MotFixeGuillemetFermant, MotFixeGuillemetAnglaisFermant, MotFixeGuillemetSimpleFermant},
                              1235);
    lexique::EcritEntrees(c, (sortie / "entrees.tsv").string());
    lexique::EcritMotsFixes(c, (sortie / "mots_fixes.tsv").string());
    lexique::EcritTableMotsFixesCpp(c, sortie.string());
    lexique::EcritDonneesHomophones(c, argv[2], (dicos / kNomDicoHomophonesFrancais).string());
    lexique::EcritTableTrigrammes(c, (dicos / KNomTrigramme).string());
    lexique::EcritModeles(c, dicos.string());
    lexique::EcritProbabilitesReaccentuation(lexique::ProbabilitesReaccentuation(c),
                                             (dicos / kNomProbMotCateg).string());
    lexique::EcritInfosMots((dicos / kNomDicoAntiSP).string());
    lexique::BilanDico d = lexique::EcritDico(c, dicos.string());
    const std::size_t verbesCooc = lexique::EcritTableCooc(c, (dicos / kNomDicoCooc).string());
    // Form numbers in this file are ranks in FormesTriees, the order in which EcritDico adds the
    // spellings, so the spellings of c must stay the same between the two calls.
    std::size_t variantes = lexique::EcritFlexionsVariantes(c, (dicos / kNomDicoFlexionsVariantesFrancais).string());
    // Built last because its counts come from the marking passes and the writers above.
    std::string rapport = lexique::Rapport(c) + "dictionnaire : " + std::to_string(d.formes) + " formes, " +
                          std::to_string(d.entrees) + " entrées (" + std::to_string(d.entreesDedoublees) +
                          " formes de plus de neuf flexions dédoublées, " + std::to_string(d.lemmesHorsFormes) +
                          " entrées dont le lemme n’est pas une forme)\n" +
                          "variantes orthographiques liées : " + std::to_string(variantes) + " paires\n" +
                          "table des cooccurrences : " + std::to_string(verbesCooc) + " verbes\n" +
                          "noms jamais nus en objet ou attribut (trait 4992) : " + std::to_string(nomsJamaisNus) + "\n" +
                          "noms des deux genres (trait 4995) : " + std::to_string(nomsDeuxGenres) + "\n";
    // The unnamed stream closes at the end of this statement, so the file is closed before the
    // same text goes to stdout.
    std::ofstream(sortie / "rapport.txt") << rapport;
    std::fputs(rapport.c_str(), stdout);
  } catch (const std::exception& e) {
    // Files finished by earlier steps stay on disk: nothing is rolled back.
    std::fprintf(stderr, "compile_lexique : %s\n", e.what());
    return 1;
  }
  return 0;
}
