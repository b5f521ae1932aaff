#include "foundation/runtime/MetaInfo.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SectionCritique.h"
#include "foundation/runtime/TexteLocal.h"

#include <algorithm>
#include <utility>

// --- TMetaInfo ---

TMetaInfo::TMetaInfo(const TGUID& guid, StringView nom, Boolean guidConnu)
  : TObjetInterfacableExtensible(true), FGuid(guid), FGuidConnu(guidConnu), FNom(nom)
{
}

Intf<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse()
{
  return TSingletonMetaInfo::GetMetaInfoClasse(ClassType());
}

Boolean TMetaInfo::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IMetaInfo, IGuidMetaInfo, IAvecMetaInfoClasse>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

// --- TMetaInfoClasse ---

TMetaInfoClasse::TMetaInfoClasse(StringView nom, TClass classe, Intf<IMetaInfoClasse> parent)
  : TMetaInfo(TGUID{}, nom, false), FClasse(classe), FParent(std::move(parent))
{
}

Boolean TMetaInfoClasse::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IMetaInfoClasse>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}

// --- TListeMetaInfo ---

void TListeMetaInfo::Enregistrer(StringView nom, const Intf<IMetaInfo>& metaInfo)
{
  TypeListeInterfaces& liste = FAssocStringInterface[AnsiUpperCase(nom)];
  // An alias equal to the name but for case is the same key: registering the
  // meta-information there twice would make its own name ambiguous.
  if (std::find(liste.begin(), liste.end(), metaInfo) == liste.end())
    liste.push_back(metaInfo);
}

Intf<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& guid, StringView nom, const std::vector<String>& alias)
{
  if (auto it = FAssocGuidInterface.find(guid); it != FAssocGuidInterface.end())
    return it->second;
  Intf<IMetaInfo> metaInfo(Creer<TMetaInfo>(guid, nom, true));
  FAssocGuidInterface.emplace(guid, metaInfo);
  Enregistrer(nom, metaInfo);
  for (const String& a : alias)
    Enregistrer(a, metaInfo);
  return metaInfo;
}

Intf<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass classe)
{
  if (!classe)
    return {};
  const String cle = AnsiUpperCase(classe->NomClasse());
  // Found by the class's identity: two classes may bear the same name.
  for (const Intf<IMetaInfo>& m : FAssocStringInterface[cle])
    if (Intf<IMetaInfoClasse> mc = m.Query<IMetaInfoClasse>(); mc && mc->GetClasse() == classe)
      return mc;
  Intf<IMetaInfoClasse> parent = GetMetaInfoClasse(classe->Parent);
  Intf<IMetaInfoClasse> metaInfo(Creer<TMetaInfoClasse>(cle, classe, std::move(parent)));
  // Looked up again: the ancestry's registrations may have added keys.
  FAssocStringInterface[cle].push_back(metaInfo);
  return metaInfo;
}

Intf<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(StringView nom)
{
  auto it = FAssocStringInterface.find(AnsiUpperCase(nom));
  if (it == FAssocStringInterface.end() || it->second.size() != 1)
    return {};
  return it->second.front();
}

std::vector<String> TListeMetaInfo::GetNoms() const
{
  std::vector<String> noms;
  noms.reserve(FAssocStringInterface.size());
  for (const auto& [nom, liste] : FAssocStringInterface)
    // An entry is made before its first meta-information is added to it.
    if (!liste.empty())
      noms.push_back(nom);
  std::sort(noms.begin(), noms.end());
  return noms;
}

TGUID TListeMetaInfo::GetGuidMetaInfo(const Intf<IMetaInfo>& metaInfo)
{
  if (!metaInfo)
    throw EArgumentException(RS_MetaInfoAbsente);
  Intf<IGuidMetaInfo> guidMetaInfo = metaInfo.As<IGuidMetaInfo>();
  if (guidMetaInfo->GetGuidConnu())
    return guidMetaInfo->GetGuid();
  const TGUID guid = TGUID::Nouveau();
  FAssocGuidInterface.emplace(guid, metaInfo);
  guidMetaInfo->SetGuid(guid);
  guidMetaInfo->SetGuidConnu(true);
  return guid;
}

// --- TSingletonMetaInfo ---

namespace {
// Constant-initialised: usable from any thread at any time, even before the
// program's own initialisation has run.
constinit TypeSectionCritique SectionRegistre;
constinit TListeMetaInfo* ListeGlobale = nullptr;

constexpr TInfoClasseFinalisable InfoFinalisation{"TSingletonMetaInfo", &TSingletonMetaInfo::Finaliser};

// Called with the section held.
TListeMetaInfo& Liste()
{
  if (!ListeGlobale)
  {
    ListeGlobale = Creer<TListeMetaInfo>();
    TClasseFinalisable::EnregistrerFinalisation(&InfoFinalisation);
  }
  return *ListeGlobale;
}
} // namespace

Intf<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& guid, StringView nom, const std::vector<String>& alias)
{
  TGardeSection garde(SectionRegistre);
  return Liste().GetMetaInfo(guid, nom, alias);
}

Intf<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass classe)
{
  TGardeSection garde(SectionRegistre);
  return Liste().GetMetaInfoClasse(classe);
}

Intf<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(StringView nom)
{
  TGardeSection garde(SectionRegistre);
  return Liste().GetMetaInfoParNom(nom);
}

std::vector<String> TSingletonMetaInfo::GetNoms()
{
  TGardeSection garde(SectionRegistre);
  return Liste().GetNoms();
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(const Intf<IMetaInfo>& metaInfo)
{
  TGardeSection garde(SectionRegistre);
  return Liste().GetGuidMetaInfo(metaInfo);
}

void TSingletonMetaInfo::EntrerSectionCritique()
{
  SectionRegistre.Entrer();
}

void TSingletonMetaInfo::SortirSectionCritique()
{
  SectionRegistre.Sortir();
}

void TSingletonMetaInfo::FinaliserSectionCritique()
{
  SectionRegistre.Finaliser();
}

void TSingletonMetaInfo::Finaliser()
{
  TListeMetaInfo* liste;
  {
    TGardeSection garde(SectionRegistre);
    liste = std::exchange(ListeGlobale, nullptr);
  }
  // Freed outside the section: the meta-informations' extensions may use
  // the registry while they die.
  Liberer(liste);
  FinaliserSectionCritique();
}

// --- TCustomInstanciateur ---

TCustomInstanciateur::TCustomInstanciateur(TClass classe) : TObjetInterfacable(true), FClasse(classe)
{
}

Intf<IInterface> TCustomInstanciateur::InstancierInterface()
{
  TObject* objet = Instancier();
  if (!objet)
    return {};
  void* base = nullptr;
  if (auto* interface = dynamic_cast<IInterface*>(objet);
      interface && interface->QueryInterface(IInterface::IID, &base) == S_OK)
    return Intf<IInterface>::Adopter(static_cast<IInterface*>(base));
  // Nobody else knows the new object: it would be lost.
  Liberer(objet);
  return {};
}

Boolean TCustomInstanciateur::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IInstanciateur>(this, iid, objet) || inherited::TrouverInterface(iid, objet);
}
