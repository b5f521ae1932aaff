#include "foundation/typed/CustomParametre.h"

#include "foundation/runtime/Format.h"

// --- TCustomParametre ---

TCustomParametre::TCustomParametre(const String& ANom, Boolean AAvecLiberationAuto)
  : TObjetSerialisable(AAvecLiberationAuto), FNom(ANom)
{
}

TCustomParametre::~TCustomParametre() = default;

void TCustomParametre::Serialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireBool(false);
  AFormateur->EcrireString(FNom);
  AFormateur->EcrireBool(FLiberer);
  AFormateur->EcrireInteger(FReserve);
  EcrireValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  inherited::Deserialiser(AFormateur, AFormat);
  Boolean ignore = false;
  AFormateur->LireBool(ignore);
  String nom;
  AFormateur->LireString(nom);
  Boolean liberer = FLiberer;
  AFormateur->LireBool(liberer);
  Integer reserve = FReserve;
  AFormateur->LireInteger(reserve);
  // The current value is emptied under the flag it was held with.
  LireValeur(AFormateur, AFormat);
  FNom = std::move(nom);
  FLiberer = liberer;
  FReserve = reserve;
}

void TCustomParametre::SerialiserElements(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EcrireValeur(AFormateur, AFormat);
}

void TCustomParametre::DeserialiserElements(const Intf<IFormatter>& AFormateur, TypeClasseFormatSerialisation AFormat)
{
  LireValeur(AFormateur, AFormat);
}

void TCustomParametre::Assign(TCustomParametre* ASource)
{
  if (!ASource)
    LeverClasseIncorrecte(ASource, ClassType());
  FNom = ASource->FNom;
  FLiberer = ASource->FLiberer;
}

TCustomTracable& TCustomParametre::EtatTrace()
{
  if (!FEtatTrace)
    FEtatTrace = CreerPossede<TCustomTracable>();
  return *FEtatTrace;
}

Boolean TCustomParametre::GetTraceActive()
{
  return EtatTrace().GetTraceActive();
}

void TCustomParametre::SetTraceActive(Boolean AActive)
{
  EtatTrace().SetTraceActive(AActive);
}

String TCustomParametre::TracerAttributs(TCustomTraceur*)
{
  return {};
}

String TCustomParametre::TracerElements(Boolean, TCustomTraceur*)
{
  return {};
}

String TCustomParametre::Tracer(Boolean AComplet, TCustomTraceur* ATraceur)
{
  if (!GetTraceActive())
    return {};
  if (!ATraceur)
    ATraceur = TraceurParDefaut();
  String r = ATraceur->TracerDebutParagraphe(u"classe", ClassName());
  {
    // The level comes back even when a part of the trace raises.
    struct TNiveau
    {
      TCustomTraceur* Traceur;
      explicit TNiveau(TCustomTraceur* t) : Traceur(t) { Traceur->SetIndentation(Traceur->Indentation() + 1); }
      ~TNiveau() { Traceur->SetIndentation(Traceur->Indentation() - 1); }
    } niveau(ATraceur);
    r += TracerAttributs(ATraceur);
    r += TracerElements(AComplet, ATraceur);
  }
  r += ATraceur->TracerFinParagraphe(u"classe");
  return r;
}

String TCustomParametre::TraceDebug()
{
  return GetTraceActive() ? Tracer(false, nullptr) : String();
}

Intf<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasseParametre(const TypeClasseParametre& AClasse)
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(AClasse.Classe);
  if (!classe)
    return {};
  Intf<IInterfaceExtensible> extensible(classe);
  if (AClasse.Constructeur && !classe.Query<IInstanciateurParametre>())
  {
    extensible->AjouterExtension(IInstanciateur::IID, Intf<IAvecConteneur>(::Creer<TInstanciateurParametre>(AClasse)));
    extensible->AjouterExtension(IInstanciateurParametre::IID,
                                 Intf<IAvecConteneur>(::Creer<TInstanciateurParametre>(AClasse)));
  }
  TAvecMetaInfoTypeDonnee::Lier(classe, AClasse.DeclarerMetaInfoValeur);
  return classe;
}

Intf<IMetaInfoClasse> TCustomParametre::GetMetaInfoClasse()
{
  const TypeClasseParametre classe = ClasseParametre();
  // A descendant that did not declare itself as a parameter class would be
  // recreated as its parent: it gets no factory.
  if (classe.Classe != ClassType())
    return inherited::GetMetaInfoClasse();
  return DeclarerMetaInfoClasseParametre(classe);
}

void TCustomParametre::LeverClasseIncorrecte(TCustomParametre* AParametre, TClass AAttendue)
{
  if (!AParametre)
    throw EInvalidCast(RS_TranstypageIncorrect);
  throw EInvalidCast(
    Format(RS_ParametreDeClasseIncorrecte_S_S_S, {AParametre->FNom, AParametre->ClassName(), AAttendue->NomClasse()}));
}

Boolean TCustomParametre::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<ICustomParametre, IFSElements, ITracable>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

// --- TInstanciateurParametre ---

TInstanciateurParametre::TInstanciateurParametre(const TypeClasseParametre& AClasse)
  : TCustomInstanciateur(AClasse.Classe), FConstructeur(AClasse.Constructeur)
{
}

TObject* TInstanciateurParametre::Instancier()
{
  return FConstructeur ? FConstructeur(String(), true) : nullptr;
}

Intf<ICustomParametre> TInstanciateurParametre::Creer(StringView nom)
{
  if (!FConstructeur)
    return {};
  return Intf<ICustomParametre>(FConstructeur(String(nom), true));
}

Boolean TInstanciateurParametre::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInstanciateurParametre>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Initialisation ---

void InitialiserCustomParametre()
{
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
}
