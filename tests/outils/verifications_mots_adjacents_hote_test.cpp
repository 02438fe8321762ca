// verbule corrige on the built dictionary: the euphony, elision, contraction
// and comma checks of the adjacent-word walk, with their spans, and silence
// on the correct forms.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

// (name, text of the span) -> message (or first suggestion).
using Detections = std::map<std::pair<std::string, std::string>, std::string>;

// The detections of each sentence (one paragraph a line), under unlimited
// time, with their message or, with `suggestions`, their first suggestion.
std::vector<Detections> Corrige(const std::vector<std::string>& phrases, bool suggestions = false) {
  std::vector<Detections> r;
  for (const nlohmann::json& paragraphe : CorrigeParagraphesEnJSON(phrases)) {
    Detections d;
    if (!paragraphe.is_object()) {
      ADD_FAILURE() << paragraphe.dump();
      r.push_back(std::move(d));
      continue;
    }
    for (const auto& x : paragraphe["detections"]) {
      const auto& s = x["suggestions"];
      std::string valeur = !suggestions ? x["message"].get<std::string>() : s.empty() ? "" : s[0].get<std::string>();
      d.emplace(std::pair<std::string, std::string>(x["nom"], x["texte"]), std::move(valeur));
    }
    r.push_back(std::move(d));
  }
  return r;
}

struct Cas {
  const char* phrase;
  const char* nom;    // the detection expected, or null for none of the checked families
  const char* texte;  // its span
};

// Detection names of the checks of this walk.
bool EstDeLaMarche(const std::string& nom) {
  for (const char* p : {"Elision", "Euphonie", "Contraction", "Virgule", "Lorsque", "Tiret", "Jusque"})
    if (nom.find(p) != std::string::npos) return true;
  return false;
}

TEST(MotsAdjacents, ElisionEuphonieContractionVirgules) {
  const std::vector<Cas> cas = {
      // Elision required, forbidden, and the euphonic forms.
      {"Il regarde le arbre.", "AccordElisionRequise", "le arbre"},
      {"Il dit que il vient.", "AccordElisionRequise", "que il"},
      // The article «de» elides too, whatever its number.
      {"Je me suis trompé de adresse.", "AccordElisionRequise", "de adresse"},
      {"Il a beaucoup de amis.", "AccordElisionRequise", "de amis"},
      {"Je viens si il vient.", "AccordConjSi_ElisionRequiseDevantIl", "si il"},
      {"Même si il pleut, je viens.", "AccordConjSi_ElisionRequiseDevantIl", "Même si il"},
      {"Il part puisque elle vient.", "AccordLorsqueEtCieDevantPetitMot_Euphonie", "puisque elle"},
      {"Il voit ce arbre.", "Euphonie_Masc_Requise", "ce"},
      {"Il voit cet livre.", "AccordMotEuphonisayDevantEmpecheElision_PasEuphonie", "cet"},
      {"Elle voit ma amie.", "Euphonie_Fem_Requise", "ma"},
      // «se» elides once the verb after it is corrected («sont» → «est»); before a consonant it never does.
      {"Elle se sont rencontrés à l’université.", "AccordMotSuivantModifiay_Euphonie", "se sont"},
      {"Ils se sont rencontrés à l’université.", nullptr, nullptr},
      // The preposition before a masculine or plural definite article.
      {"Il parle de le livre.", "AccordContractionRequise", "de le"},
      {"Il parle à les enfants.", "AccordContractionRequise", "à les"},
      // Commas.
      {"Il est rentré tard mais je dormais déjà.", "VirguleRequise_AvantMais", "tard"},
      // «etc.» after the last member of a list takes a comma before it.
      {"J'achète des pommes, des poires etc.", "VirguleRequise_AvantEtc", "poires"},
      {"Il y a des chats, des chiens etc. dans la rue.", "VirguleRequise_AvantEtc", "chiens"},
      {"J'achète des pommes, des poires, etc.", nullptr, nullptr},
      // The object of the last clause is no dependant of the coordination of both: every word is walked.
      {"Il pleut depuis ce matin mais il fait beau.", "VirguleRequise_AvantMais", "matin"},
      {"Il pleut,, et il vente.", "VirguleDeTrop_DoubleVirgule", ","},
      // A brief element after «mais» (no clause) needs no comma; «car» always brings a clause.
      {"La cuisine est petite mais très lumineuse.", nullptr, nullptr},
      {"Ce n’est pas rouge mais bleu.", nullptr, nullptr},
      // The first verb after a relative pronoun or «que» is the subordinate's.
      {"Bon produit mais un peu cher pour ce que c'est.", nullptr, nullptr},
      {"Elle ne peut pas le supprimer mais elle peut le déplacer ailleurs.", "VirguleRequise_AvantMais", "supprimer"},
      {"Une partition qu'on ne peut pas supprimer mais que l'on peut déplacer.", nullptr, nullptr},
      {"Ils sont placés dans ce dossier mais seuls ceux qui sont liés sont employés.", "VirguleRequise_AvantMais",
       "dossier"},
      {"Il court très vite car il est pressé.", "VirguleRequise_AvantMais", "vite"},
      // Nor do two brief clauses, three words at most on each side; one longer side asks for it.
      {"Il pleut mais je sors.", nullptr, nullptr},
      {"Je reste car il pleut.", nullptr, nullptr},
      {"Il est venu mais il est reparti.", nullptr, nullptr},
      {"Je reste car il pleut trop fort.", "VirguleRequise_AvantMais", "reste"},
      // A determiner made plural by its noun: its number finding stands alone, no euphony one beside it.
      {"Cet enfants sont sages.", nullptr, nullptr},
      {"C'est enfants sont sages.", nullptr, nullptr},
      {"Il dit ceci, : rien.", "VirguleDeTrop_AvantSigne", ","},
      // Correct text raises nothing of these families.
      {"Il regarde l’arbre.", nullptr, nullptr},
      {"Il dit qu’il vient.", nullptr, nullptr},
      {"Il a beaucoup d’amis et de hauts murs.", nullptr, nullptr},
      // An inverted subject pronoun does not elide.
      {"Puis-je entrer ?", nullptr, nullptr},
      {"Ai-je oublié quelque chose ?", nullptr, nullptr},
      // Nor does an object pronoun hyphen-joined to its imperative; before the verb it does.
      {"Fais-le entrer.", nullptr, nullptr},
      {"Laisse-la entrer.", nullptr, nullptr},
      {"Il le a vu.", "AccordElisionRequise", "le a"},
      {"Je viens s’il vient.", nullptr, nullptr},
      {"Il voit cet arbre et ce livre.", nullptr, nullptr},
      {"Elle voit mon amie et ma sœur.", nullptr, nullptr},
      {"Il parle du livre aux enfants de la classe.", nullptr, nullptr},
      {"C’est le héros de la hache.", nullptr, nullptr},
      {"Il pleut, mais il fait beau.", nullptr, nullptr},
      {"Lorsqu’il vient, elle part.", nullptr, nullptr},
      // Corpus lines that the first version flagged.
      {"Il peut s’agir de partitions sur des disques.", nullptr, nullptr},
      {"Il faut deux contrôleurs afin d’optimiser les accès.", nullptr, nullptr},
      {"Cela peut se compliquer si l’on n’y prend garde.", nullptr, nullptr},
      {"On pourra préférer utiliser -l plutôt que -L.", nullptr, nullptr},
      {"Il faut une garantie (de maintenance), soit le service est trop cher.", nullptr, nullptr},
      {"On prendra soin de ne pas essayer de le nommer avec le nom d’un volume existant.", nullptr, nullptr},
      {"Un indélicat peut alors entreprendre de le « casser » par la force.", nullptr, nullptr},
      {"Il proposera d’« explorer » d’autres disques.", nullptr, nullptr},
      // An article alone after «de» is no group: the pronoun before the verb is.
      {"Il parle de les enfants.", "AccordContractionRequise", "de les"},
      // A point that the sentence goes on past: the next word begins another sentence.
      {"Il remplace l’ancien par le nouveau. apt suit vos instructions.", nullptr, nullptr},
      // An identifier that begins with a vowel may follow an elided word.
      {"La syntaxe de configuration d’Exim4 est particulière.", nullptr, nullptr},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.emplace_back(c.phrase);
  const std::vector<Detections> r = Corrige(phrases);
  ASSERT_EQ(r.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    std::string trouve;
    for (const auto& [cle, message] : r[i])
      if (EstDeLaMarche(cle.first)) trouve += cle.first + " «" + cle.second + "» ";
    if (cas[i].nom)
      EXPECT_TRUE(r[i].count({cas[i].nom, cas[i].texte})) << cas[i].phrase << " : " << trouve;
    else
      EXPECT_TRUE(trouve.empty()) << cas[i].phrase << " : " << trouve;
  }
}

// The messages name the words concerned and the form required.
TEST(MotsAdjacents, Messages) {
  const std::vector<std::string> phrases = {"Il regarde le arbre.", "Il parle de le livre.", "Je viens si il vient.",
                                            "Il part puisque elle vient.", "Elle se sont rencontrés hier."};
  const std::vector<Detections> r = Corrige(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  const auto message = [&](std::size_t i, const char* nom, const char* texte) {
    const auto p = r[i].find({nom, texte});
    return p == r[i].end() ? std::string("(absent)") : p->second;
  };
  EXPECT_EQ(message(0, "AccordElisionRequise", "le arbre"),
            "\u00ABle\u00BB s\u2019\u00E9lide devant la voyelle initiale de \u00ABarbre\u00BB.");
  EXPECT_NE(message(1, "AccordContractionRequise", "de le").find("se contracte en"), std::string::npos);
  EXPECT_NE(message(2, "AccordConjSi_ElisionRequiseDevantIl", "si il").find("s\u2019\u00E9lide toujours devant"),
            std::string::npos);
  EXPECT_NE(message(3, "AccordLorsqueEtCieDevantPetitMot_Euphonie", "puisque elle").find("toujours devant"),
            std::string::npos);
  EXPECT_EQ(
      message(4, "AccordMotSuivantModifiay_Euphonie", "se sont"),
      "Si la correction propos\u00E9e sur le mot suivant est appliqu\u00E9e, l\u2019\u00E9lision de \u00ABse\u00BB "
      "est requise.");
}

// The correction the action wrote into the analysis is the suggestion.
TEST(MotsAdjacents, SuggestionsDesContractionsEtElisions) {
  struct Attendu {
    const char* phrase;
    const char* nom;
    const char* texte;
    const char* suggestion;
  };
  const std::vector<Attendu> cas = {
      {"Il parle de le chat.", "AccordContractionRequise", "de le", "du"},
      {"Il parle à les enfants.", "AccordContractionRequise", "à les", "aux"},
      {"De le pain suffit.", "AccordContractionRequise", "De le", "Du"},
      // A mass noun read with the partitive article.
      {"Il boit de le vin.", "AccordContractionRequise", "de le", "du"},
      {"Il regarde le arbre.", "AccordElisionRequise", "le arbre", "l\u2019arbre"},
      {"Je viens si il vient.", "AccordConjSi_ElisionRequiseDevantIl", "si il", "s\u2019il"},
      // The verb corrected by another finding shows its new form.
      {"Elle se sont rencontrés hier.", "AccordMotSuivantModifiay_Euphonie", "se sont", "s\u2019est"},
  };
  std::vector<std::string> phrases;
  for (const Attendu& c : cas) phrases.emplace_back(c.phrase);
  const std::vector<Detections> r = Corrige(phrases, true);
  ASSERT_EQ(r.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto p = r[i].find({cas[i].nom, cas[i].texte});
    ASSERT_NE(p, r[i].end()) << cas[i].phrase;
    EXPECT_EQ(p->second, cas[i].suggestion) << cas[i].phrase;
  }
}

}  // namespace
