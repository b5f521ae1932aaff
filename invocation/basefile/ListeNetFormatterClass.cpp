#include "invocation/basefile/ListeNetFormatterClass.h"

#include "foundation/runtime/Flux.h"

#include <filesystem>

String ExtensionFichier(StringView ANomFichier)
{
  const std::size_t point = ANomFichier.find_last_of(u'.');
  const std::size_t separateur = ANomFichier.find_last_of(u"/\\");
  if (point == StringView::npos || (separateur != StringView::npos && point < separateur))
    return {};
  return String(ANomFichier.substr(point));
}

void TListeNetFormatterClass::AfterConstruction()
{
  inherited::AfterConstruction();
  DeclarerFormatters();
}

TClasseNetFormatter TListeNetFormatterClass::FormatterClassDeFichier(const Intf<ISupportNetFormatter>& AFichier)
{
  return FormatterClassDeFormatter(AFichier->GetFormatter(), ExtensionFichier(AFichier->GetNomFichier()));
}

TClasseNetFormatter TListeNetFormatterClass::FormatterClassDeFormatter(const Intf<IFormatter>& AFormatter,
                                                                       StringView AExtension)
{
  TStream* flux = AFormatter->GetFlux();
  Word premierMot = 0;
  if (flux->GetSize() > 1)
  {
    TGardePositionFlux garde(flux);
    flux->SetPosition(0);
    Byte octets[2] = {};
    if (flux->Read(octets, 2) == 2)
      premierMot = static_cast<Word>(octets[0] | (octets[1] << 8));
  }
  for (TClasseNetFormatter classe : FClasses)
    if (classe->AccepteFichier(premierMot, AExtension, *AFormatter))
      return classe;
  return nullptr;
}

Integer TListeNetFormatterClass::LireVersionFichier(const String& ANomFichier, TClasseNetFormatter& AClasse,
                                                    Byte& ACodeProduit, TypeVersion& AVersion)
{
  AVersion = TypeVersion();
  AClasse = nullptr;
  std::error_code erreur;
  if (!std::filesystem::exists(std::filesystem::path(ChaineVersUtf8(ANomFichier)), erreur))
    return cStatutFichierInexistant;
  try
  {
    auto* flux = Creer<TFileStream>(ANomFichier, static_cast<Word>(fmOpenRead | fmShareDenyNone));
    Possede<TBinaryFormatter> formatter = CreerPossede<TBinaryFormatter>(TEncoding::UTF8(), true, flux, true);
    return LireVersionFormatter(Intf<IFormatter>(formatter.get()), ExtensionFichier(ANomFichier), ACodeProduit,
                                AVersion, AClasse);
  }
  catch (const Exception&)
  {
    AClasse = nullptr;
    AVersion = TypeVersion();
    return cStatutErreurLecture;
  }
}

Integer TListeNetFormatterClass::LireVersionFormatter(const Intf<IFormatter>& AFormatter, StringView AExtension,
                                                      Byte& ACodeProduit, TypeVersion& AVersion,
                                                      TClasseNetFormatter& AClasse)
{
  AVersion = TypeVersion();
  AClasse = FormatterClassDeFormatter(AFormatter, AExtension);
  if (!AClasse)
    return cStatutFormatInconnu;
  TGardePositionFlux garde(AFormatter->GetFlux());
  ACodeProduit = AClasse->CodeProduit;
  return AClasse->LireVersion(*AFormatter, AVersion);
}

Boolean TListeNetFormatterClass::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IListeNetFormatterClass>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}
