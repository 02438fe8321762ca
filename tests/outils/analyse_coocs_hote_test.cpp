// verbule analyse --json on the built dictionary: verbs take their subject,
// object and attribute by co-occurrence, and show their co-occurrence state.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>
#include <string>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

const nlohmann::json* Lien(const nlohmann::json& n, int relation) {
  for (const auto& l : n["liens"])
    if (l["relation"] == relation && l.contains("noeud")) return &l["noeud"];
  return nullptr;
}

nlohmann::json Arbre(const std::string& phrase) {
  const auto r = LanceHote("analyse --json \"" + phrase + "\"", false);
  EXPECT_EQ(r.code, 0) << r.sortie;
  return nlohmann::json::parse(r.sortie)["arbre"];
}

// The node's word form, its apostrophes straight.
std::string Forme(const nlohmann::json* n) {
  return n && !(*n)["mot"].is_null() ? essai::ApostrophesDroites((*n)["mot"]["forme"]) : "";
}

TEST(AnalyseCoocs, LeVerbePrendSujetObjetEtAttribut) {
  const nlohmann::json mange = Arbre("le chat mange la souris");
  ASSERT_EQ(mange["mot"]["forme"], "mange") << mange.dump();
  EXPECT_EQ(Forme(Lien(mange, 295)), "chat");
  EXPECT_EQ(Forme(Lien(mange, 81)), "souris");
  // The state of the root: subject (kind 0) and object (kind 1) found.
  ASSERT_FALSE(mange["coocs"].is_null());
  EXPECT_EQ(mange["coocs"]["trouves"].get<int>() & 3, 3);
  EXPECT_NE(mange["coocs"]["satisfaites"].get<std::uint64_t>(), 0u);

  const nlohmann::json dort = Arbre("il dort");
  ASSERT_EQ(dort["mot"]["forme"], "dort") << dort.dump();
  EXPECT_EQ(Forme(Lien(dort, 295)), "il");
  EXPECT_EQ(Lien(dort, 81), nullptr);
  EXPECT_EQ(dort["coocs"]["trouves"], 1);

  const nlohmann::json est = Arbre("elle est contente");
  ASSERT_EQ(est["mot"]["forme"], "est") << est.dump();
  EXPECT_EQ(Forme(Lien(est, 295)), "elle");
  EXPECT_EQ(Forme(Lien(est, 50)), "contente");
}

// Some node headed by `tete` has a link of the relation.
bool ALien(const nlohmann::json& n, const std::string& tete, int relation) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    if (!n["mot"].is_null() && n["mot"]["forme"] == tete && l["relation"] == relation) return true;
    if (ALien(l["noeud"], tete, relation)) return true;
  }
  return false;
}

TEST(AnalyseCoocs, UnIntransitifNePrendPasDObjet) {
  // «dormir» has no direct-object construction: «dort» takes no object
  // (the parser may read a transitive verb there instead).
  const nlohmann::json n = Arbre("il dort le lit");
  EXPECT_FALSE(ALien(n, "dort", 81)) << n.dump();
}

// The node headed by the word form `tete` somewhere in the tree, or null.
const nlohmann::json* NoeudDe(const nlohmann::json& n, const std::string& tete) {
  if (!n["mot"].is_null() && essai::MemeTexte(n["mot"]["forme"], tete)) return &n;
  for (const auto& l : n["liens"])
    if (l.contains("noeud"))
      if (const nlohmann::json* t = NoeudDe(l["noeud"], tete)) return t;
  return nullptr;
}

struct Rattachement {
  const char* phrase;
  const char* tete;
  int relation;
  const char* dependant;
};

// Subjects before the verb, clitic objects and pronouns, direct objects after it.
TEST(AnalyseCoocs, PhrasesCourantes) {
  const Rattachement cas[] = {
      {"le chat mange la souris", "mange", 295, "chat"},
      {"le chat mange la souris", "mange", 81, "souris"},
      {"il dort", "dort", 295, "il"},
      {"elle est contente", "est", 50, "contente"},
      {"Pierre le voit", "voit", 295, "Pierre"},
      {"Pierre le voit", "voit", 81, "le"},
      {"il le voit", "voit", 295, "il"},
      {"il le voit", "voit", 81, "le"},
      {"il me voit", "voit", 81, "me"},
      {"Pierre dort", "dort", 295, "Pierre"},
      {"je lui parle", "parle", 295, "je"},
  };
  for (const Rattachement& r : cas) {
    const nlohmann::json arbre = Arbre(r.phrase);
    const nlohmann::json* tete = NoeudDe(arbre, r.tete);
    ASSERT_NE(tete, nullptr) << r.phrase << "\n" << arbre.dump();
    EXPECT_EQ(Forme(Lien(*tete, r.relation)), essai::ApostrophesDroites(r.dependant)) << r.phrase << " relation " << r.relation << "\n"
                                                           << arbre.dump();
  }
}

// Infinitives, indirect objects, real subjects and clauses that the verbs
// take through the table: the link, in a parse that is no fallback tree
// when the rest of the sentence parses too.
TEST(AnalyseCoocs, ConstructionsVerbales) {
  struct Cas {
    Rattachement r;
    bool complet;
  };
  const Cas cas[] = {
      {{"On peut ainsi avoir des volumes.", "peut", 100, "avoir"}, true},  // bare infinitive
      {{"Il doit partir.", "doit", 100, "partir"}, true},
      {{"Les paragraphes doivent rester courts.", "doivent", 100, "rester"}, true},
      {{"Les paragraphes doivent rester courts.", "rester", 50, "courts"}, true},
      // «à» + infinitive, the real subject of the impersonal «rester».
      {{"Il reste à partir.", "reste", 297, "partir"}, true},
      {{"Il ne reste qu'à attendre.", "reste", 297, "attendre"}, true},
      // The familiar «avoir été» + infinitive for «être allé».
      {{"J'ai été voir le médecin.", "été", 100, "voir"}, true},
      {{"Nous avons été voir l'exposition.", "été", 100, "voir"}, true},
      // An object pronoun of another person than the subject's.
      {{"Je te vois.", "vois", 81, "te"}, true},
      {{"Je te remercie pour ton aide précieuse.", "remercie", 81, "te"}, true},
      {{"Je vous remercie.", "remercie", 81, "vous"}, true},
      {{"Nous vous remercions.", "remercions", 81, "vous"}, true},
      // «à» objects of verbs of giving that the lexicon leaves unmarked.
      {{"Il me prête son parapluie.", "prête", 84, "me"}, true},
      {{"Elle m'a prêté son parapluie.", "prêté", 84, "m’"}, true},
      {{"Je te le recommande.", "recommande", 84, "te"}, true},
      {{"Je t'interdis de sortir.", "interdis", 84, "t’"}, true},
      {{"Je t'interdis de sortir.", "interdis", 81, "sortir"}, true},
      {{"Il m'a interdit de fumer.", "interdit", 84, "m’"}, true},
      {{"Je te reproche de mentir.", "reproche", 84, "te"}, true},
      {{"Je te souhaite de réussir.", "souhaite", 81, "réussir"}, true},
      // A bare infinitive, attribute of «ce» + «être».
      {{"Mon rêve, c'est voyager.", "est", 50, "voyager"}, true},
      {{"Ce que je préfère, c'est me promener le long de la rivière.", "est", 50, "promener"}, true},
      // A quantified time group after a verb that may take an object is its
      // time complement, not its object.
      {{"Elle court chaque matin.", "court", 292, "matin"}, true},
      // The colon announces the clause after it.
      {{"Il pleut : je reste.", "pleut", 138, ":"}, true},
      {{"Il pleut : je reste.", "pleut", 230, "reste"}, true},
      // Verbs of motion with the infinitive of what one goes to do.
      {{"Si tu as le temps, passe me voir demain.", "passe", 100, "voir"}, true},
      {{"Elle est sortie acheter du pain.", "sortie", 100, "acheter"}, true},
      {{"Je rentre manger.", "rentre", 100, "manger"}, true},
      {{"Cela permet de gagner du temps.", "permet", 81, "gagner"}, true},  // «de» + infinitive
      {{"Il commence à pleuvoir.", "commence", 84, "pleuvoir"}, true},      // «à» + infinitive
      {{"Il parle à son frère.", "parle", 84, "frère"}, true},              // indirect objects
      {{"Cela dépend de la configuration.", "dépend", 85, "configuration"}, true},
      {{"Il existe plusieurs versions.", "existe", 297, "versions"}, true},  // real subjects
      {{"Il faut un disque.", "faut", 297, "disque"}, true},
      {{"Il suffit de configurer le serveur.", "suffit", 297, "configurer"}, true},
      // The elided «qu'est-ce qu'» is the interrogative locution: the real subject of «il y a».
      {{"Qu'est-ce qu'il y a ?", "a", 297, "Qu'est-ce qu'"}, true},
      {{"Qu'est-ce qu'il a dit ?", "dit", 81, "Qu'est-ce qu'"}, true},
      // Its words read apart still ask what a noun is.
      {{"Qu'est-ce qu'un ordinateur ?", "est", 295, "ce"}, true},
      // «suis» of «suivre» after «tu» takes «me» for its object; «je me suis» stays «être».
      {{"Tu me suis ?", "suis", 81, "me"}, true},
      {{"Tu ne me suis pas ?", "suis", 81, "me"}, true},
      {{"Je me suis trompé.", "trompé", 52, "suis"}, true},
      // «venir» with the impersonal «il», beside a dative pronoun or not, in
      // a simple or a compound tense; a time group stays its complement.
      {{"Il me vient une idée.", "vient", 297, "idée"}, true},
      {{"Il vient une idée.", "vient", 297, "idée"}, true},
      {{"Il est venu une idée.", "venu", 297, "idée"}, true},
      {{"Il vient le matin.", "vient", 292, "matin"}, true},
      {{"Il m'est venu un doute.", "venu", 297, "doute"}, true},
      {{"Il survient un problème.", "survient", 297, "problème"}, true},
      {{"Il vient de partir.", "vient", 295, "Il"}, true},
      {{"Je viens de finir mon travail.", "viens", 295, "Je"}, true},
      // An «à» object beside the real subject.
      {{"Il lui a fallu recourir à de nombreux contributeurs.", "fallu", 297, "recourir"}, true},
      {{"Il lui faut partir.", "faut", 84, "lui"}, true},
      // A verb of feeling: its real subject a «que» clause beside the object.
      {{"Ça m'étonnerait qu'il vienne.", "étonnerait", 297, "vienne"}, true},
      {{"Cela me gêne que tu fumes.", "gêne", 297, "fumes"}, true},
      // A verb of naming: a bare noun as its object's attribute, the passive
      // subject's in the passive.
      {{"On l'a élu président.", "élu", 51, "président"}, true},
      {{"Il a été élu président.", "élu", 51, "président"}, true},
      // The infinitive after the object of a causative or perception verb.
      {{"Il le fera savoir.", "fera", 100, "savoir"}, true},
      {{"Il le fera savoir.", "fera", 81, "le"}, true},
      {{"Je les vois partir.", "vois", 100, "partir"}, true},
      // «de» + infinitive as object, and beside the bare noun of a set phrase.
      {{"Cela impliquera de réduire la partition.", "impliquera", 81, "réduire"}, true},
      {{"On prendra soin de vérifier ce fichier.", "prendra", 85, "vérifier"}, true},
      {{"On prendra soin de vérifier ce fichier.", "prendra", 81, "soin"}, true},
      {{"Les archives privées posent alors problème.", "posent", 81, "problème"}, true},
      // A greeting or thanks as object of a verb of saying.
      {{"Il veut dire bonjour.", "dire", 81, "bonjour"}, true},
      {{"Il a dit bonjour.", "dit", 81, "bonjour"}, true},
      {{"Je voulais te dire bonjour.", "dire", 81, "bonjour"}, true},
      {{"Il faut dire merci.", "dire", 81, "merci"}, true},
      {{"On dit merci à la dame.", "dit", 81, "merci"}, true},
      {{"Il est parti sans dire bonjour.", "dire", 81, "bonjour"}, true},
      // An interrogative pronoun or «rien» as the object of a verb of reply,
      // which takes no noun group («répondre la question» stays no object).
      {{"Je n'ai pas su quoi répondre.", "répondre", 81, "quoi"}, true},
      {{"Il ne sait pas quoi répondre à sa mère.", "répondre", 81, "quoi"}, true},
      {{"Que répondre à cela ?", "répondre", 81, "Que"}, true},
      {{"Elle ne répondit rien ; elle avait compris.", "répondit", 81, "rien"}, true},
      {{"Il ne répond jamais rien à sa mère.", "répond", 81, "rien"}, true},
      // A noun that names a word, and the infinitive it names.
      {{"Conjugue le verbe finir au présent.", "verbe", 40, "finir"}, true},
      {{"Le verbe finir est du deuxième groupe.", "verbe", 40, "finir"}, true},
      // «il y a»: «y» without logical function, the real subject; no real
      // subject for «avoir» without «y», nor for a verb without «il».
      {{"Il y a trois fichiers.", "a", 286, "y"}, true},
      {{"Il y a trois fichiers.", "a", 297, "fichiers"}, true},
      {{"Il y a un problème avec le serveur.", "a", 297, "problème"}, true},
      {{"Il a un chat.", "a", 81, "chat"}, true},
      // «des» + noun + epithet is the object, not a «de» group taken up
      // after the verb with a bare plural noun for object.
      {{"Il a des amis fidèles.", "a", 81, "amis"}, true},
      {{"Elle a des yeux bleus.", "a", 81, "yeux"}, true},
      {{"Quand arrive le train ?", "arrive", 295, "train"}, true},  // inverted subject
      {{"La question se pose.", "pose", 287, "se"}, true},          // reflexive pronoun
      // Pronominal verbs with a «de» complement, the reflexive elided or not.
      {{"Il s'agit d'un fichier.", "agit", 287, "s’"}, true},
      {{"Il s'agit d'un fichier.", "agit", 85, "fichier"}, true},
      {{"Il se contente de lire le fichier.", "contente", 85, "lire"}, true},
      // Its possessive is a determiner, not «de» + an adjective «leur»: the
      // participle keeps the subject's plural.
      {{"Ils se sont aperçus de leur erreur.", "aperçus", 85, "erreur"}, true},
      // «lui» before a verb that has no «à» object of its own (relation 179).
      {{"Il lui est possible de vérifier le fichier.", "est", 179, "lui"}, true},
      // A «que» clause (the clause itself is still cut short of its attribute).
      {{"Il constate que les disques sont pleins.", "constate", 81, "sont"}, false},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.r.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_constructions");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size()) << r.hote.sortie;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const Rattachement& c = cas[i].r;
    const nlohmann::json& j = r.segments[i];
    if (cas[i].complet) {
      EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    }
    const nlohmann::json* tete = NoeudDe(j["arbre"], c.tete);
    ASSERT_NE(tete, nullptr) << c.phrase << "\n" << j["arbre"].dump();
    EXPECT_EQ(Forme(Lien(*tete, c.relation)), essai::ApostrophesDroites(c.dependant)) << c.phrase << " relation " << c.relation << "\n"
                                                           << j["arbre"].dump();
  }
}

// A copula takes a bare noun as attribute, unless the word also reads as an
// adjective, a participle or an infinitive: that reading is the attribute
// then, and its agreement is checked; a finite verb reading («élève») or an
// epithet of the noun's own («membre actif») leaves the noun the attribute.
// An infinitive is the subject of the verb after it.
// A gentilé takes the places of a noun and of an adjective.
TEST(AnalyseCoocs, AttributsSujetsEtGentiles) {
  struct Cas {
    Rattachement r;
    int categorie;  // of the dependent's word
  };
  const Cas cas[] = {
      {{"Il est médecin.", "est", 50, "médecin"}, 45},
      {{"Il est temps de partir.", "est", 50, "temps"}, 45},
      {{"Elle est devenue professeur.", "devenue", 50, "professeur"}, 45},
      {{"Elle est petit pour son âge.", "est", 50, "petite"}, 51},     // corrected to agree
      {{"Je suis aller au marché ce matin.", "allé", 52, "suis"}, 0},  // «aller» read as «allé», not as a noun
      {{"Il est élève.", "est", 50, "élève"}, 45},
      {{"Il est président du club.", "est", 50, "président"}, 45},
      {{"Elle est pilote de ligne.", "est", 50, "pilote"}, 45},
      {{"Il est membre actif de l'association.", "est", 50, "membre"}, 45},
      {{"Il est membre honoraire.", "membre", 150, "honoraire"}, 51},
      {{"Courir est bon pour la santé.", "est", 295, "Courir"}, 151},
      {{"Lire des livres est agréable.", "est", 295, "Lire"}, 151},
      {{"Fumer tue.", "tue", 295, "Fumer"}, 151},
      // A gentilé is also a noun and an adjective.
      {{"J'ai un ami français.", "ami", 150, "français"}, 51},
      {{"Les Français aiment le vin français.", "aiment", 295, "Français"}, 45},
      {{"Les Français aiment le vin français.", "vin", 150, "français"}, 51},
      {{"Elle est française.", "est", 50, "française"}, 51},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.r.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "attributs_sujets");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size()) << r.hote.sortie;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const Rattachement& c = cas[i].r;
    const nlohmann::json& j = r.segments[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase << "\n" << j["arbre"].dump();
    const nlohmann::json* tete = NoeudDe(j["arbre"], c.tete);
    ASSERT_NE(tete, nullptr) << c.phrase << "\n" << j["arbre"].dump();
    const nlohmann::json* d = Lien(*tete, c.relation);
    ASSERT_EQ(Forme(d), c.dependant) << c.phrase << " relation " << c.relation << "\n" << j["arbre"].dump();
    if (cas[i].categorie) {
      EXPECT_EQ((*d)["mot"]["categorie"], cas[i].categorie) << c.phrase;
    }
  }
}

// The subject's person and number against its verb: a subject no form of the
// verb agrees with is still taken when nothing else is (so the agreement check
// corrects the verb: «mangeons» → «mange»), and never wins over a reading
// without it («versions» stays a noun).
TEST(AnalyseCoocs, SujetEtPersonneDuVerbe) {
  VerifieLiens(
      {
          {"Le chat mangeons la souris.", "mange", 295, "chat"},
          {"Nous mange une pomme.", "mangeons", 295, "Nous"},
          {"Les enfants jouent dans le jardin.", "jouent", 295, "enfants"},
          {"vérification automatique des dernières versions des paquets.", nullptr, 295, "vérification"},
      },
      "sujets_personnes", true);
}

// «sembler», «paraître» with a dative pronoun: beside the real subject of
// the impersonal «il», beside an attribute or beside an infinitive.
TEST(AnalyseCoocs, SemblerAvecUnPronomDatif) {
  VerifieLiens(
      {
          {"Il me semble que tu as raison.", "semble", 297, "as"},
          {"Il lui semble que tu as raison.", "semble", 84, "lui"},
          {"Tu me sembles fatigué.", "sembles", 50, "fatigué"},
          {"Ça me paraît juste.", "paraît", 50, "juste"},
          {"Il me semble entendre du bruit.", "semble", 100, "entendre"},
          {"Il m'a semblé voir quelqu'un.", "semblé", 100, "voir"},
          {"Elle lui paraît dormir.", "paraît", 100, "dormir"},
      },
      "sembler_datif", true);
}

// The prepositions of the government frames: the «à» or «de» object of
// verbs whose lexicon marks leave it open, and «avoir» with a bare object and
// «de» + infinitive.
TEST(AnalyseCoocs, ObjetsIndirectsDesRegimes) {
  VerifieLiens(
      {
          {"Il parle de son travail.", "parle", 85, "travail"},
          {"Il profite de ses vacances.", "profite", 85, "vacances"},
          {"Il assiste à la réunion.", "assiste", 84, "réunion"},
          {"On procède à l'installation.", "procède", 84, "installation"},
          {"Il bénéficie d'une aide.", "bénéficie", 85, "aide"},
          {"Il justifie d'une expérience.", "justifie", 85, "expérience"},
          {"Il pense à sa mère.", "pense", 84, "mère"},
          {"Il a besoin de partir.", "a", 85, "partir"},
          {"Et vous n'avez pas besoin de nous rétribuer.", "avez", 85, "rétribuer"},
          {"Il a fait semblant de dormir.", "fait", 85, "dormir"},
          {"Il a fait semblant de dormir.", "fait", 81, "semblant"},
          {"Je te souhaite bonne chance.", "souhaite", 81, "chance"},
          // The object of a verb of perception or of «laisser» beside its infinitive.
          {"Je l'entends chanter.", "entends", 81, "l’"},
          {"Je l'entends chanter.", "entends", 100, "chanter"},
          {"Je le laisse partir.", "laisse", 81, "le"},
          {"On les a vus partir ensemble.", "vus", 81, "les"},
          {"Il me laisse tranquille.", "laisse", 81, "me"},
          {"Laisse-moi tranquille.", "Laisse", 51, "tranquille"},
      },
      "objets_regimes", true);
}

// «voir», «partager»: the lexicon gives them an indirect object that
// is no «de» group, so their noun group is their object at full weight, in
// questions and inversions too (not «vu» read as a preposition after «avoir»).
TEST(AnalyseCoocs, VoirPrendSonObjetDirect) {
  const std::vector<CasLien> cas = {
      {"J'ai vu le film.", "vu", 81, "film"},
      {"Avez-vous vu le film ?", "vu", 81, "film"},
      {"As-tu déjà vu une chose pareille ?", "vu", 81, "chose"},
      {"Vois-tu la maison ?", "Vois", 81, "maison"},
      {"Je vois des gens.", "vois", 81, "gens"},
      {"Je l'ai vu hier.", "vu", 81, "l’"},
      {"Ils ont partagé le gâteau.", "partagé", 81, "gâteau"},
  };
  VerifieLiens(cas, "voir_objet", true);
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  const AnalysesHote r = AnalysePhrasesEnJson(phrases, "voir_objet_poids", "--candidats");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    for (const auto& c : r.segments[i]["complets"]) {
      if (c["garde"] == 2) {
        EXPECT_EQ(c["poids"].get<int>(), 128) << phrases[i];
      }
    }
  }
}

// «être» followed by a place or other circumstantial complement keeps its
// full weight, and on a tie with a homograph of another verb («étaient» of
// «étayer», «suis» of «suivre») the tree reads «être»: its word is the root,
// and the retained complete tree is the heaviest one.
TEST(AnalyseCoocs, EtreAvecUnComplementCirconstanciel) {
  const std::vector<std::string> phrases = {"Ils étaient là.", "Les enfants étaient dans le jardin.",
                                            "Je suis dans la cuisine.", "Elle est chez sa mère.", "Nous sommes ici."};
  const AnalysesHote r = AnalysePhrasesEnJson(phrases, "etre_circonstanciel", "--candidats");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const nlohmann::json& s = r.segments[i];
    EXPECT_FALSE(s["secours"].get<bool>()) << phrases[i];
    EXPECT_EQ(s["arbre"]["mot"]["lemme"], "être") << phrases[i];
    int retenu = -1, haut = 0;
    for (const auto& c : s["complets"]) {
      haut = std::max(haut, c["poids"].get<int>());
      if (c["garde"] == 2) retenu = c["poids"].get<int>();
    }
    EXPECT_EQ(retenu, 128) << phrases[i] << " " << s["complets"].dump();
    EXPECT_EQ(haut, 128) << phrases[i];
  }
}

// «rester», «demeurer» without an attribute: the «de» group after their
// complement is the complement of the noun before it, not a partitive
// attribute; a sentence opening on «La N reste» reads the verb; an
// attribute next to the verb stays one.
TEST(AnalyseCoocs, ResterSansAttribut) {
  VerifieLiens(
      {
          {"Le loyer reste à la charge du locataire.", "charge", 92, "locataire"},
          {"La franchise reste à la charge de l'assuré.", "reste", 295, "franchise"},
          {"Le doute demeure.", "demeure", 295, "doute"},
          {"Il reste calme.", "reste", 50, "calme"},
          {"Ça reste du bricolage.", "reste", 50, "bricolage"},
          {"Elle demeure la seule candidate.", "demeure", 50, "candidate"},
      },
      "rester_sans_attribut", true);
}

// «jamais» qualifies a participle or an adjective without «ne» («un livre jamais lu»).
TEST(AnalyseCoocs, JamaisDevantUnParticipe) {
  VerifieLiens(
      {
          {"Un livre jamais lu.", "lu", 25, "jamais"},
          {"Le livre est neuf, jamais lu.", "lu", 25, "jamais"},
      },
      "jamais_participe", true);
}

}  // namespace
