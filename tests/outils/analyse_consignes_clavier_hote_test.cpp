// verbule on the built dictionary: the French of instructions and manuals. A
// lone letter, even one that reads as a Roman number («C»), names a key, a
// command or itself, as «?» or «!» after «sur» does; a letter before «)» labels
// a list item; «peu importe» takes an indirect question; «majuscule» is also an
// adjective, «en trop» an invariable one; «n'importe quel» has its feminine and
// plural; a capitalised label after a noun or after «cliquez sur» keeps its
// capital; «maintenir» takes its object's attribute before the object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(ConsignesClavierHote, Liens) {
  const std::vector<CasLien> cas = {
      // A letter in apposition after «lettre», «touche»; were fallback trees.
      {"La lettre x est rare.", "lettre", 40, "x"},
      {"La touche j descend.", "touche", 40, "j"},
      {"Appuyez la touche x pour effacer le caractère redondant.", "touche", 40, "x"},
      {"Appuyez sur la touche x.", "touche", 40, "x"},
      // A bare letter as the object of «taper», «appuyer».
      {"Tapez x pour effacer le caractère.", "Tapez", 81, "x"},
      {"Tapez u pour annuler.", "Tapez", 81, "u"},
      {"Appuyez i et tapez les caractères qui manquent.", "Appuyez", 81, "i"},
      {"Tapez B pour ajouter du texte.", "Tapez", 81, "B"},
      // A question or exclamation mark after «sur» names its key; were fallback trees.
      {"Appuyez sur ? pour afficher l'aide.", "Appuyez", 62, "?"},
      {"Appuyez sur ! pour lancer la commande.", "Appuyez", 62, "!"},
      // A letter that is also a word keeps its word («a» the verb, «y» the pronoun).
      {"Il y a un chat.", "a", 286, "y"},
      {"Il a un chat.", "a", 81, "chat"},
      // A list label before «)» is no bracket of the text.
      {"Déplacez le curseur sur la ligne c) au-dessus.", "Déplacez", 81, "curseur"},
      // «peu importe» with an indirect question.
      {"Peu importe sur quel caractère se trouve le curseur sur cette ligne.", "importe", 81, "trouve"},
      {"Peu importe quel caractère vous choisissez.", "importe", 81, "choisissez"},
      {"Peu importe qui vient.", "importe", 81, "vient"},
      {"Peu importe le prix.", "importe", 81, "prix"},
      // «majuscule» as an epithet.
      {"Tapez un x majuscule.", "x", 150, "majuscule"},
      {"Tapez une lettre majuscule.", "lettre", 150, "majuscule"},
      // «en trop» as an epithet; «en» and «trop» apart keep their readings.
      {"Effacez les caractères en trop.", "caractères", 150, "en trop"},
      {"Il en fait trop.", "fait", 81, "en"},
      // A verb of keeping with the object's attribute before the object.
      {"Maintenez enfoncée la touche Ctrl.", "Maintenez", 51, "enfoncée"},
      {"Gardez fermée la porte.", "Gardez", 51, "fermée"},
      // The feminine and plural of «n'importe quel»; were fallbacks or a false «qu'elle».
      {"Il mange n'importe quelle viande.", "viande", 122, "n’importe quelle"},
      {"N'importe quelle personne peut venir.", "personne", 122, "N’importe quelle"},
      {"Vous pouvez ouvrir n'importe quels fichiers.", "fichiers", 122, "n’importe quels"},
      // A letter that is also a Roman number names its key beside another («Ctrl et C»); was a fallback tree.
      // After a name, it stays the number.
      {"Faites Ctrl et C pour copier.", "Faites", 81, "C"},
      {"Faites Ctrl et V pour coller.", "Faites", 81, "V"},
      {"Charles V est roi.", "Charles", 45, "V"},
      // Also before the period that ends the sentence, which is no initial's («C.», «X.»); were fallback trees.
      {"Appuyez sur Ctrl et C.", "Appuyez", 62, "C"},
      {"Faites Ctrl et X.", "Faites", 81, "X"},
      // «Enregistrer sous» names a menu command; were fallback trees.
      {"Cliquez sur Enregistrer sous.", "Cliquez", 62, "Enregistrer sous"},
      {"Choisissez Enregistrer sous dans le menu Fichier.", "Choisissez", 81, "Enregistrer sous"},
      {"Enregistrer sous un autre nom.", "Enregistrer", 62, "nom"},
      // Our key names coordinate with the lexicon's («Ctrl», «Alt»); were fallback trees.
      {"Appuyez sur Ctrl, Alt et Suppr.", "Appuyez", 62, "Suppr"},
      {"Appuyez sur Maj et Tab.", "Appuyez", 62, "Tab"},
  };
  VerifieLiens(cas, "consignes_clavier", true);
}

TEST(ConsignesClavierHote, Detections) {
  for (const char* texte : {"Déplacez le curseur sur la ligne c) au-dessus.", "Lisez le point b) avant de commencer.",
                            "Tapez u pour annuler.", "La lettre d apparaît en bas de l'écran.",
                            "Appuyez sur ? pour afficher l'aide.", "Tu comptes sur moi ? Oui."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  // A capitalised label after the noun of a key, a button, a menu or a mode, or bare after «cliquer sur»,
  // «appuyer sur», keeps its capital; the capital of a word out of place does not.
  for (const char* texte :
       {"Cliquez sur le bouton Annuler pour fermer la fenêtre.", "Appuyez sur la touche Entrée.",
        "Cliquez sur Connexion.", "Il a cliqué sur Connexion.", "Appuyez sur Entrée pour valider.", "Tapez sur Entrée.",
        "Ouvrez le menu Fichier.", "En mode Normal, tapez p.", "Le mode Insertion permet d'ajouter du texte.",
        "Ouvrez le dossier Documents.",
        // An -ez form opening the sentence is an imperative, whatever verb follows it.
        "Sélectionnez le menu Édition, puis Copier.", "Sélectionnez Fichier puis Ouvrir.",
        "Appuyez sur Ctrl et C.", "Tapez Ctrl et C.", "Sélectionnez Fichier puis Enregistrer sous."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  struct Casse {
    const char* phrase;
    const char* nom;
  };
  for (const Casse& c : {Casse{"Il est parti Demain.", "Casse_CorrigeTouteCateg_Minus"},
                         Casse{"Il compte sur Connexion.", "AlerteMajusSurNomAVerifier"}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].nom, c.nom) << c.phrase;
  }
  // The plural of «n'importe quels» still asks a plural noun.
  const std::vector<DetectionHote> viande = DetectionsHote("Il mange n'importe quelles viande.");
  ASSERT_EQ(viande.size(), 1u);
  EXPECT_EQ(viande[0].suggestion, "viandes");
  // A parenthesis without partner after a word, or after a capital letter, keeps its finding.
  for (const char* texte : {"Il est parti) hier.", "Voyez la partie B) du chapitre."}) {
    const std::vector<DetectionHote> d = DetectionsHote(texte);
    ASSERT_EQ(d.size(), 1u) << texte;
    EXPECT_EQ(d[0].nom, "Ponct_ParentheseOuvranteManquante") << texte;
  }
  // The letter as an object does not hide the errors of the sentence.
  struct Cas {
    const char* phrase;
    const char* suggestion;
  };
  for (const Cas& c : {Cas{"Tapez u pour annuler les dernières commande.", "commandes"},
                       Cas{"Tapez la lettre n pour passez à l'occurrence suivante.", "passer"},
                       Cas{"Tapez x pour effacé le caractère.", "effacer"},
                       Cas{"Appuyez sur la touche Entrée pour validé.", "valider"}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].suggestion, c.suggestion) << c.phrase;
  }
}

}  // namespace
