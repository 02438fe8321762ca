#include "verbule/xml_ouvrage.h"

#include <string>

kdt::ChaineN EchappeXML(const kdt::ChaineN& texte) {
  std::u16string s;
  for (char16_t c : texte.U16()) {
    switch (c) {
      case u'&':
        s += u"&amp;";
        break;
      case u'<':
        s += u"&lt;";
        break;
      case u'>':
        s += u"&gt;";
        break;
      case u'"':
        s += u"&quot;";
        break;
      default:
        s += c;
    }
  }
  return kdt::ChaineN(std::move(s));
}

kdt::ChaineN DonneXMLMarque(std::uint16_t marque, const kdt::ChaineN& abreviation, const kdt::ChaineN& titre) {
  return kdt::ChaineN("<marque no=\"" + std::to_string(marque) + "\" abrege=\"") + EchappeXML(abreviation) +
         kdt::ChaineN("\">") + EchappeXML(titre) + kdt::ChaineN("</marque>");
}
