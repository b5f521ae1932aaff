#include "invocation/results/Resultat.h"

#include <utility>

namespace {
const StringView FinDeLigne = u"\r\n";
}

// --- TResultat ---

TResultat::TResultat() : TObjetSerialisable(true)
{
}

String TResultat::GetMessage()
{
  return {};
}

Boolean TResultat::EstUneErreur()
{
  return false;
}

Boolean TResultat::EstUneAnnulation()
{
  return false;
}

Integer TResultat::GetNombreResultats()
{
  return static_cast<Integer>(FResultats.size());
}

IResultats TResultat::GetResultats()
{
  return FResultats;
}

IResultats TResultat::GetTousLesResultats()
{
  IResultats tous;
  for (const Intf<IResultat>& enfant : FResultats)
  {
    tous.push_back(enfant);
    IResultats descendants = enfant->GetTousLesResultats();
    tous.insert(tous.end(), std::make_move_iterator(descendants.begin()), std::make_move_iterator(descendants.end()));
  }
  return tous;
}

void TResultat::Lever()
{
  Intf<IResultat> moi(static_cast<IResultat*>(this));
  if (EstUneAnnulation())
    throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

void TResultat::AjouterResultat(const Intf<IResultat>& resultat)
{
  if (resultat)
    FResultats.push_back(resultat);
}

void TResultat::AjouterAuResultat(const Intf<IResultat>& parent)
{
  if (parent)
    parent->AjouterResultat(Intf<IResultat>(static_cast<IResultat*>(this)));
}

void TResultat::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Serialiser(formatter, format);
  formatter->EcrireInteger(static_cast<Integer>(FResultats.size()));
  for (const Intf<IResultat>& enfant : FResultats)
    formatter->EcrireObjet(Intf<IInterface>(enfant), format);
}

void TResultat::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Deserialiser(formatter, format);
  FResultats.clear();
  // A garbled count is a read failure, not a loop over absent children.
  Integer nombre = 0;
  if (LireNombreElements(formatter, nombre) < 0)
    return;
  for (Integer i = 0; i < nombre; ++i)
  {
    Intf<IInterface> objet = formatter->LireObjet(format);
    if (Intf<IResultat> enfant = objet.Query<IResultat>())
      FResultats.push_back(std::move(enfant));
    else
      LibererObjetLu(objet);
  }
}

Boolean TResultat::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IResultat>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- TResultatAvecTitre ---

String TResultatAvecTitre::GetTitre()
{
  return {};
}

Boolean TResultatAvecTitre::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IResultatAvecTitre>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Errors ---

Boolean TErreur_::EstUneErreur()
{
  return true;
}

void TErreur_::AjouterAuResultatOuCreer(Intf<IResultat>& resultat, StringView message)
{
  if (!resultat)
    resultat = Intf<IResultat>(Creer<TErreur>(String(message)));
  resultat->AjouterResultat(Intf<IResultat>(static_cast<IResultat*>(this)));
}

Boolean TErreur_::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IErreur>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

String TErreur::GetMessage()
{
  return FMessage;
}

void TErreur::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Serialiser(formatter, format);
  formatter->EcrireString(FMessage);
}

void TErreur::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Deserialiser(formatter, format);
  formatter->LireString(FMessage);
}

Boolean TErreurAnnulation::EstUneAnnulation()
{
  return true;
}

Intf<IErreurStatut> TErreurStatut::DepuisSystemeBaseDeDonnees(const Intf<IInterface>& source, Byte statut)
{
  if (!source)
    return {};
  return Intf<IErreurStatut>(Creer<TErreurStatut>(String(RS_ErreurBaseDeDonnees), statut));
}

Boolean TErreurStatut::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IErreurStatut>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- EExceptionSerialisable ---

namespace {
// Makes exceptions, which are not objects of the TObject family: only the
// interface form of the factory answers.
class TInstanciateurException : public TCustomInstanciateur
{
  XI_DECLARER_CLASSE(TInstanciateurException, TCustomInstanciateur)

  TInstanciateurException(TClass classe, TypeConstructeurException constructeur)
    : TCustomInstanciateur(classe), FConstructeur(constructeur)
  {
  }

  TObject* Instancier() override { return nullptr; }

  Intf<IInterface> InstancierInterface() override
  {
    EExceptionSerialisable* exception = FConstructeur();
    return Intf<IInterface>(static_cast<IInterface*>(exception));
  }

private:
  TypeConstructeurException FConstructeur;
};
} // namespace

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& iid, void** objet)
{
  *objet = nullptr;
  return TrouverInterface(iid, objet) ? S_OK : E_NOINTERFACE;
}

Boolean EExceptionSerialisable::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInterface, IFSComplet, IAvecMetaInfoClasse>(this, iid, objet);
}

void EExceptionSerialisable::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation)
{
  formatter->EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation)
{
  String message;
  if (formatter->LireString(message) >= 0)
    SetMessage(std::move(message));
}

Intf<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasseDe(TClass classe,
                                                                       TypeConstructeurException constructeur)
{
  TGardeRegistreMetaInfo garde;
  Intf<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(classe);
  if (metaInfo && constructeur && !metaInfo.Query<IInstanciateur>())
  {
    Intf<IAvecConteneur> fabrique(Creer<TInstanciateurException>(classe, constructeur));
    metaInfo->AjouterExtension(IInstanciateur::IID, fabrique);
  }
  return metaInfo;
}

Intf<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse()
{
  return DeclarerMetaInfoClasseDe(&InfoClasse, &CreerPourLecture);
}

Intf<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse()
{
  const TypeConstructionException construction = ConstructionVirtuelle();
  return DeclarerMetaInfoClasseDe(ClassType(),
                                  construction.Classe == ClassType() ? construction.Constructeur : nullptr);
}

void EExceptionSerialisable::Relancer() const
{
  throw *this;
}

EExceptionSerialisable* EExceptionSerialisable::Dupliquer() const
{
  return new EExceptionSerialisable(*this);
}

void EExceptionSerialisable::Ecrire(const Intf<IFormatter>& formatter, const EExceptionSerialisable& exception,
                                    TypeClasseFormatSerialisation format)
{
  // Writing reads the exception only; its interfaces are not const.
  auto& e = const_cast<EExceptionSerialisable&>(exception);
  formatter->EcrireObjet(Intf<IInterface>(static_cast<IInterface*>(&e)), format);
}

std::unique_ptr<EExceptionSerialisable> EExceptionSerialisable::Lire(const Intf<IFormatter>& formatter,
                                                                     TypeClasseFormatSerialisation format)
{
  if (!format)
    throw EArgumentException(RS_FormatSerialisationAbsent);
  // The class as the formatter writes class references: the same name that
  // EcrireObjet put before the content.
  TClass classe = nullptr;
  if (formatter->LireTClass(classe) < 0 || !classe)
    return nullptr;
  if (!classe->HeriteDe(&EExceptionSerialisable::InfoClasse))
    throw EConvertError(Format(RS_ObjetLuPasUneException_S, {classe->NomClasse()}));
  std::unique_ptr<EExceptionSerialisable> exception;
  {
    TGardeRegistreMetaInfo garde;
    Intf<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(classe);
    if (Intf<IInstanciateur> fabrique = metaInfo.Query<IInstanciateur>())
      exception.reset(DepuisInterface(fabrique->InstancierInterface()));
  }
  if (!exception)
    throw Exception(Format(RS_FabriqueAbsente_S, {classe->NomClasse()}));
  format->Lire(Intf<IInterface>(static_cast<IInterface*>(exception.get())), formatter);
  return exception;
}

EExceptionSerialisable* EExceptionSerialisable::DepuisInterface(const Intf<IInterface>& objet)
{
  return dynamic_cast<EExceptionSerialisable*>(objet.Get());
}

// --- EResultat ---

EResultat::EResultat(const Intf<IResultat>& resultat) : FResultat(resultat)
{
  if (FResultat)
    SetMessage(FResultat->GetMessage());
}

void EResultat::AjouterResultatParent(const Intf<IResultat>& parent)
{
  if (!parent)
    return;
  parent->AjouterResultat(FResultat);
  FResultat = parent;
  SetMessage(parent->GetMessage());
}

void EResultat::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Serialiser(formatter, format);
  formatter->EcrireObjet(Intf<IInterface>(FResultat), format);
}

void EResultat::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Deserialiser(formatter, format);
  Intf<IInterface> objet = formatter->LireObjet(format);
  FResultat = objet.Query<IResultat>();
  if (FResultat)
    SetMessage(FResultat->GetMessage());
  else
    LibererObjetLu(objet);
}

Boolean EResultat::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IExceptionAvecResultat>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- Gathering and formatting ---

void AjouterSousErreur(const Intf<IResultat>& sousErreur, Intf<IErreur>& erreur, StringView contexte,
                       std::initializer_list<TVarRec> arguments)
{
  if (!sousErreur)
    return;
  if (!erreur)
    erreur = Intf<IErreur>(Creer<TErreur>(Format(contexte, arguments)));
  erreur->AjouterResultat(sousErreur);
}

String ConcatenerMessagesResultat(const Intf<IResultat>& erreur, Boolean avecTitres, StringView separateur)
{
  if (!erreur)
    return {};
  String texte = erreur->GetMessage();
  for (const Intf<IResultat>& resultat : erreur->GetTousLesResultats())
  {
    texte += separateur;
    if (avecTitres)
      if (Intf<IResultatAvecTitre> titre = resultat.Query<IResultatAvecTitre>())
      {
        texte += titre->GetTitre();
        texte += FinDeLigne;
      }
    texte += resultat->GetMessage();
  }
  return texte;
}

String FormaterErreurAvecPrefixe(const Intf<IResultat>& erreur, Boolean avecTitres, StringView prefixe)
{
  String separateur(FinDeLigne);
  separateur += prefixe;
  return ConcatenerMessagesResultat(erreur, avecTitres, separateur);
}

String FormaterResultatAvecDetail(const Intf<IResultat>& resultat)
{
  if (!resultat)
    return {};
  String texte = resultat->GetMessage();
  IResultats descendants = resultat->GetTousLesResultats();
  if (!descendants.empty())
  {
    texte += FinDeLigne;
    texte += FinDeLigne;
    texte += String(RS_Detail);
    texte += FinDeLigne;
    for (const Intf<IResultat>& descendant : descendants)
    {
      texte += FinDeLigne;
      texte += descendant->GetMessage();
    }
  }
  return texte;
}

void LibererObjetLu(Intf<IInterface>& objet)
{
  IInterface* interface = objet.Get();
  if (!interface)
    return;
  if (EExceptionSerialisable* exception = EExceptionSerialisable::DepuisInterface(objet))
  {
    objet.Vider();
    delete exception;
    return;
  }
  // A counted object may go with this very reference: decide before.
  auto* instance = dynamic_cast<TObjetInterfacable*>(interface);
  const Boolean possede = instance && !instance->LibererSurZero();
  objet.Vider();
  if (possede)
    LibererObjet(instance);
}

// --- Initialisation ---

void InitialiserResultat()
{
  EExceptionSerialisable::DeclarerMetaInfoClasse();
  EResultat::DeclarerMetaInfoClasse();
  EResultatAnnulation::DeclarerMetaInfoClasse();
  TResultat::DeclarerMetaInfoClasse();
  TErreur::DeclarerMetaInfoClasse();
  TErreurAnnulation::DeclarerMetaInfoClasse();
  // Not only the classes above: whatever a writer may send, a reader in
  // another process must be able to recreate.
  TResultatAvecTitre::DeclarerMetaInfoClasse();
  TErreur_::DeclarerMetaInfoClasse();
  TErreurStatut::DeclarerMetaInfoClasse();
}
