// verbule analyse --json on the built dictionary: two clauses joined by a
// comma alone parse whole, the second one set after the first verb
// (relation 180), an imperative one first or last among them, two clauses joined by a semicolon are two segments that
// each parse whole, a subordinate clause opening the sentence is not read
// as a clause of its own, a verb of saying with its object is a clause, and
// so is a direct question after the comma; a notice's warning and a formula
// of wishes join the clause after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

struct CasJuxtaposees {
  const char* phrase;
  const char* premier;  // the first clause's verb, as typed
  const char* second;   // the second one's
};

TEST(AnalyseJuxtaposees, DeuxPropositionsSeparees) {
  const std::vector<CasJuxtaposees> cas = {
      {"Il pleut, je sors.", "pleut", "sors"},
      {"Le chat dort, le chien mange.", "dort", "mange"},
      {"Elle rit, il pleure.", "rit", "pleure"},
      {"Je suis fatigué, je vais dormir.", "fatigué", "vais"},
      {"La porte s'ouvre, un homme entre.", "ouvre", "entre"},
      // A negated second clause, and the clitics «y» and «en» before its verb.
      {"J'essaie, je ne réussis pas.", "essaie", "réussis"},
      {"J'ai beau essayer, je n'y arrive pas.", "ai beau", "arrive"},
      {"Il pleut, j'y vais.", "pleut", "vais"},
      {"Il pleut, je n'en veux plus.", "pleut", "veux"},
      {"Je ne sais pas, je vais voir.", "sais", "vais"},
      // A «ne» whose second part is the subject, or stands in a compound
      // tense between the auxiliary and the participle.
      {"Il pleut, personne ne sort.", "pleut", "sort"},
      {"Il est tard, rien ne bouge.", "est", "bouge"},
      {"Prenez votre temps, rien ne presse.", "Prenez", "presse"},
      {"Il pleut, aucun enfant ne sort.", "pleut", "sort"},
      {"Il pleut, nul ne sort.", "pleut", "sort"},
      {"J'ai faim, je n'ai pas mangé.", "ai", "mangé"},
      {"Il est tard, elle n'a jamais dormi.", "est", "dormi"},
      {"Il est tard, je n'ai rien vu.", "est", "vu"},
      {"Il fait froid, personne n'est venu.", "fait", "venu"},
      // Its second part a complement after the verb, or an object before its infinitive.
      {"Nous avons beau chercher, nous ne trouvons rien.", "avons beau", "trouvons"},
      {"J'ai cherché partout, je n'ai vu personne.", "cherché", "vu"},
      {"Il pleut, nous ne voyons aucun bateau.", "pleut", "voyons"},
      {"On a frappé, je n'ai ouvert à personne.", "frappé", "ouvert"},
      {"Il est tard, je ne veux rien manger.", "est", "veux"},
      // The restrictive «que» as its second part.
      {"Tout est prêt, on n'attend que Paul.", "est", "attend"},
      {"Tout est prêt, il ne manque que toi.", "est", "manque"},
      {"Il pleut, nous ne sortirons que demain.", "pleut", "sortirons"},
      {"Il est midi, elle n'a mangé qu'une pomme.", "est", "mangé"},
      // The «y» of «il y a» before the verb, a time noun group opening the clause.
      {"Je suis passé, il n'y avait personne.", "passé", "avait"},
      {"J'ai sonné, il n'y a eu aucune réponse.", "sonné", "eu"},
      {"Ce matin il faisait froid, ce soir il fera chaud.", "faisait", "fera"},
      {"Il faisait beau, cette nuit il a plu.", "faisait", "plu"},
      // A pronoun the verb takes outside its co-occurrences, before it.
      {"Attends, il nous gardera une place.", "Attends", "gardera"},
      {"Écoute, il nous trouvera une place.", "Écoute", "trouvera"},
      {"Il pleut, il nous gardera une place.", "pleut", "gardera"},
      {"Attends, il lui gardera une place.", "Attends", "gardera"},
      {"Attends, il nous a gardé une place.", "Attends", "gardé"},
      // An imperative with its pronoun before the second clause.
      {"Dépêche-toi, il est tard.", "Dépêche", "est"},
      {"Allez-y, je vous suis.", "Allez", "suis"},
      {"Tais-toi, tu vas le réveiller.", "Tais", "vas"},
      // An imperative closing the sentence after a statement.
      {"Je suis en retard, commence sans moi.", "suis", "commence"},
      {"Tu es fatigué, va te coucher.", "fatigué", "va"},
      {"Je pars, viens avec moi.", "pars", "viens"},
      // The infinitive «voir» sending the reader to a reference.
      {"Le tarif a changé, voir ci-dessous.", "changé", "voir"},
      {"Les prix ont baissé, voir page 12.", "baissé", "voir"},
      // An interjection before a statement whose verb closes the sentence.
      {"Merci, tu as gagné.", "Merci", "gagné"},
      {"Bravo, tu gagnes.", "Bravo", "gagnes"},
      {"Hélas, il est parti.", "Hélas", "parti"},
      {"Attention, le chien mord.", "Attention", "mord"},
      {"Mince, il pleut encore.", "Mince", "pleut"},
      // «oui» or «non» after it is the one answer: the clause is not its complement.
      {"Bah non, je ne viens pas.", "Bah non", "viens"},
      {"Ah oui, je viens.", "Ah oui", "viens"},
      {"Oh non, il pleut.", "Oh non", "pleut"},
      // The person it calls leaves the interjection the head.
      {"Merci Paul, tu as gagné.", "Merci", "gagné"},
      {"Merci Marie, nous partons.", "Merci", "partons"},
      // Or its complement.
      {"Bravo pour ta promotion, tu le mérites.", "Bravo", "mérites"},
      {"Bonjour à tous, quelqu'un sait-il comment faire ?", "Bonjour", "sait"},
      {"Félicitations pour ta réussite, tu le mérites.", "Félicitations", "mérites"},
      {"Félicitations à tous, vous avez gagné.", "Félicitations", "gagné"},
  };
  std::vector<std::string> phrases;
  for (const CasJuxtaposees& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "juxtaposees");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].phrase;
    EXPECT_TRUE(ALien(j["arbre"], cas[i].premier, 180, cas[i].second)) << cas[i].phrase << "\n" << j["arbre"].dump();
  }
}

// «non mais» opening a clause with no comma is the clause's exclamation.
TEST(AnalyseJuxtaposees, NonMaisEnTete) {
  const std::vector<CasLien> cas = {
      {"Non mais tu rigoles ?", "rigoles", 168, "Non mais"},
      {"Non mais c'est vrai.", "est", 168, "Non mais"},
  };
  VerifieLiens(cas, "non_mais", true);
}

// A verb of saying with its own object («dire que…», «dire la vérité») is a
// clause set after the first one; an incise of saying, whose object is the
// statement before it, keeps its reading (an indirect «m'», no object).
TEST(AnalyseJuxtaposees, VerbeDeParoleAvecObjet) {
  const std::vector<CasLien> cas = {
      {"Il pleut, il a dit qu'il viendrait.", "pleut", 180, "dit"},
      {"Je l'ai vu hier, il m'a dit qu'il viendrait.", "vu", 180, "dit"},
      {"J'ai fini, il a dit que c'était bien.", "fini", 180, "dit"},
      {"Il pleut, il dit qu'il viendra.", "pleut", 180, "dit"},
      {"Il pleut, on dit qu'il fera beau demain.", "pleut", 180, "dit"},
      {"Il pleut, il a dit la vérité.", "pleut", 180, "dit"},
      {"Il pleut, il l'a dit.", "pleut", 180, "dit"},
      {"Le train est parti, le chef de gare a dit qu'il reviendrait.", "parti", 180, "dit"},
      {"Il viendra, a-t-il dit.", "viendra", 180, "dit"},
      {"Il viendra, dit-il.", "viendra", 180, "dit"},
      {"Il viendra demain, m'a-t-il dit.", "dit", 84, "m’"},
      {"Il viendra demain, m'a-t-il dit.", nullptr, 81, "m’"},
  };
  VerifieLiens(cas, "parole_objet", true);
}

// A direct question with a question word and its subject after the verb, or
// before it when an adverb opens the question or an exclamation, set after a
// statement or an imperative: the whole parses at the first stage, the question hanging on
// the first verb and keeping its question word.
TEST(AnalyseJuxtaposees, QuestionDirecteApresUneVirgule) {
  struct Cas {
    const char* phrase;
    const char* premier;   // the first clause's verb, as typed
    const char* second;    // the question's verb
    int relation;          // of the question word on it
    const char* question;  // the question word
  };
  const std::vector<Cas> cas = {
      {"Je ne comprends pas, pourquoi pars-tu ?", "comprends", "pars", 71, "pourquoi"},
      {"Il est tard, où étais-tu ?", "est", "étais", 71, "où"},
      {"Dis-moi, où es-tu ?", "Dis", "es", 71, "où"},
      {"On va au cinéma, qu'en dis-tu ?", "va", "dis", 81, "qu’"},
      {"Il pleut, que fais-tu ?", "pleut", "fais", 81, "que"},
      {"C'est fini, pourquoi ne viens-tu pas ?", "fini", "viens", 71, "pourquoi"},
      {"Le train part, où est ton billet ?", "part", "est", 71, "où"},
      // A compound form: the subject stands between the auxiliary and the participle.
      {"Il est tard, où es-tu allé ?", "est", "allé", 71, "où"},
      {"Tu es là, où l'as-tu mis ?", "es", "mis", 71, "où"},
      // No inversion: the adverb opens the question, its subject stays before the verb.
      {"J'ai oublié mon code, comment je fais ?", "oublié", "fais", 71, "comment"},
      {"Je ne comprends pas, comment ça marche ?", "comprends", "marche", 71, "comment"},
      {"Dis-moi, comment ça marche ?", "Dis", "marche", 71, "comment"},
      {"J'ai perdu mon mot de passe, comment je peux le réinitialiser ?", "perdu", "peux", 71, "comment"},
      {"Tu es déjà là, comment tu as fait ?", "es", "fait", 71, "comment"},
      {"Tu ne réponds pas, pourquoi tu boudes ?", "réponds", "boudes", 71, "pourquoi"},
      {"Elle a déménagé, où elle habite maintenant ?", "déménagé", "habite", 71, "où"},
      // So does an exclamation the adverb opens.
      {"Regarde, comment il conduit !", "Regarde", "conduit", 71, "comment"},
      {"Écoute, comment elle chante !", "Écoute", "chante", 71, "comment"},
      // After a clause with its object: «que», the object of the infinitive, set on the modal.
      {"Il mange une pomme, que dois-je faire ?", "mange", "dois", 10, "que"},
      {"Il a de la fièvre, que dois-je faire ?", "a", "dois", 10, "que"},
      // Not «Mon fils à faim» as an address before the question.
      {"Mon fils a faim, que dois-je faire ?", "a", "dois", 10, "que"},
      // A question in the infinitive, its question word opening it.
      {"Il a faim, que faire ?", "a", "faire", 81, "que"},
      {"Il a faim, comment faire ?", "a", "faire", 71, "comment"},
      {"Elle a perdu ses clés, comment rentrer ?", "perdu", "rentrer", 71, "comment"},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "juxtaposees_question");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].phrase;
    EXPECT_EQ(j["etape"].get<int>(), 0) << cas[i].phrase;
    EXPECT_TRUE(ALien(j["arbre"], cas[i].premier, 180, cas[i].second)) << cas[i].phrase << "\n" << j["arbre"].dump();
    EXPECT_TRUE(ALien(j["arbre"], cas[i].second, cas[i].relation, cas[i].question))
        << cas[i].phrase << "\n" << j["arbre"].dump();
  }
}

// The noun after an imperative closing the sentence is its object, not an
// inverted subject.
TEST(AnalyseJuxtaposees, ObjetDeLImperatifFinal) {
  const std::vector<CasLien> cas = {
      {"Il fait froid, ferme la fenêtre.", "ferme", 81, "fenêtre"},
      {"Je pars, prends ton parapluie.", "prends", 81, "parapluie"},
  };
  VerifieLiens(cas, "imperatif_final", true);
}

// A word that may be an imperative, followed by a comma, is no clause closing
// the sentence: the participles listed before «etc.» stay a list.
TEST(AnalyseJuxtaposees, ImperatifSuiviDUneVirgule) {
  const auto r = AnalysePhrasesEnJson({"Les correctifs peuvent être appliqués, enlevés, rafraîchis, etc."},
                                      "juxtaposees_etc");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), 1u);
  EXPECT_FALSE(ALienVers(r.segments[0]["arbre"], 180, "rafraîchis")) << r.segments[0]["arbre"].dump();
}

// The semicolon ends its segment: the clause after it is a segment of its
// own, and each clause keeps its subject.
TEST(AnalyseJuxtaposees, PointVirgule) {
  struct Cas {
    const char* phrase;
    const char* verbes[2];  // each segment's verb, as typed
    const char* sujets[2];  // and its subject
  };
  const std::vector<Cas> cas = {
      {"Il pleut ; je sors.", {"pleut", "sors"}, {"Il", "je"}},
      {"Le chat dort ; le chien mange.", {"dort", "mange"}, {"chat", "chien"}},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "juxtaposees_pv");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const auto& membres = r.segments[i]["membres"];
    ASSERT_EQ(membres.size(), 2u) << cas[i].phrase;
    for (int k = 0; k < 2; ++k) {
      const auto& j = membres[k];
      EXPECT_FALSE(j["secours"].get<bool>()) << cas[i].phrase << " " << k;
      EXPECT_TRUE(ALien(j["arbre"], cas[i].verbes[k], 295, cas[i].sujets[k])) << cas[i].phrase << "\n"
                                                                              << j["arbre"].dump();
    }
  }
}

// «Une fois qu'elle est terminée» is no statement of its own: the clause
// after the comma does not hang on it.
TEST(AnalyseJuxtaposees, SubordonneeEnTete) {
  const auto r =
      AnalysePhrasesEnJson({"Une fois qu'elle est terminée, le RAID revient dans son état normal."}, "juxtaposees_sub");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), 1u);
  EXPECT_FALSE(ALienVers(r.segments[0]["arbre"], 180, "revient")) << r.segments[0]["arbre"].dump();
}

// A greeting addresses the person it names («Bonjour Madame», relation 39)
// before the statement it opens; the whole parses.
TEST(AnalyseJuxtaposees, SalutationEnApostrophe) {
  const std::vector<CasLien> cas = {
      {"Bonjour Madame, je vous écris au sujet de ma commande.", "Bonjour", 39, "Madame"},
      {"Bonjour Madame, nous arrivons.", "Bonjour", 39, "Madame"},
  };
  VerifieLiens(cas, "salutation_apostrophe", true);
}

// A warning interjection, a noun group, those addressed or an adjective
// before the instruction of a notice, and a formula of wishes or leave joined
// by «et» to the imperative that closes the sentence.
TEST(AnalyseJuxtaposees, AvisEtFormulesDeVoeux) {
  const std::vector<CasLien> cas = {
      {"Danger, ne pas toucher.", "toucher", 168, "Danger"},
      {"Danger, ne touchez pas.", "Danger", 180, "touchez"},
      {"Silence, ne pas déranger.", "déranger", 168, "Silence"},
      {"Danger de mort, ne pas toucher.", "toucher", 168, "Danger de mort"},
      // The heading of a listing before the good it offers; after a noun, the infinitive it completes.
      {"À vendre, appartement lumineux de trois pièces.", "appartement", 75, "À vendre"},
      {"À louer, studio meublé.", "studio", 75, "À louer"},
      {"J'ai une voiture à vendre.", "ai", 84, "vendre"},
      // A noun group detached before the infinitive that closes the sentence.
      {"Peinture fraîche, ne pas toucher.", "toucher", 43, "Peinture"},
      {"Chien méchant, ne pas entrer.", "entrer", 43, "Chien"},
      // Those the instruction addresses, and an adjective on the thing.
      {"Les élèves, ne pas courir dans les couloirs.", "courir", 39, "élèves"},
      {"Messieurs, ne pas fumer ici.", "fumer", 39, "Messieurs"},
      {"Fragile, ne pas retourner.", "retourner", 152, "Fragile"},
      // Not the participle the verb-form confusion pass proposes for the infinitive.
      {"Fragile, manipuler avec soin.", "manipuler", 152, "Fragile"},
      {"Au revoir et reviens vite.", "reviens", 2, "Au revoir"},
      {"Bonne nuit et fais de beaux rêves.", "fais", 2, "Bonne nuit"},
      {"Bonne journée et ne t'inquiète pas.", "inquiète", 2, "Bonne journée"},
      {"Bonne soirée et amuse-toi bien.", "amuse", 2, "Bonne soirée"},
  };
  VerifieLiens(cas, "avis_formules", true);
}

}  // namespace
