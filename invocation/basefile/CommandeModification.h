// Modification commands: every change made to a base is recorded as a
// command naming the data section it changes and carrying what is needed to
// replay it. Commands are appended to the base file after its sections (a
// base is its last image plus the commands made since) and sent to the
// clients, which replay them on their copy.
//
// A command class is known in files and messages by a two-letter alias
// ("MA", "MP", "NO"): its meta-information and the alias's are linked both
// ways, so that the base-file formatters write the alias in place of the
// class name and turn an alias read back into the class.
#pragma once

#include "foundation/containers/EnsembleEnum.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/MetaInfo.h"
#include "foundation/runtime/TableauxDynamiques.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/serialisation/Serialisation.h"
#include "invocation/results/Resultat.h"

class TCustomNetDonnee;

XI_DECLARER_RS(RS_DonneeCommandeInconnue_S, u"La commande porte sur la donnée \"%s\" que la base ne connaît pas");
XI_DECLARER_RS(RS_DonneeCommandeInvalide_S, u"La donnée \"%s\" de la commande n'est pas une donnée de base");
XI_DECLARER_RS(RS_CommandeSansDonnee, u"La commande ne porte sur aucune donnée de la base");

// --- The content interfaces of the commands format ---

// The content of an object written in a command file (the command itself,
// and the article of an "MA" command).
struct IFSFichierCommandes : virtual IInterface
{
  static constexpr TGUID IID = "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}"_guid;

  virtual void SerialiserFichierCommandes(const Intf<IFormatter>& AFormatter,
                                          TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserFichierCommandes(const Intf<IFormatter>& AFormatter,
                                            TypeClasseFormatSerialisation AFormat) = 0;

protected:
  ~IFSFichierCommandes() = default;
};

// The commands format: IFSFichierCommandes when the object offers it, else
// the complete content.
class TFSFichierCommandes : public TFSComplet
{
  XI_DECLARER_CLASSE(TFSFichierCommandes, TFSComplet)

  static void Ecrire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                     const Intf<IFormatter>& formatter);
  static void Lire(TypeClasseFormatSerialisation format, const Intf<IInterface>& objet,
                   const Intf<IFormatter>& formatter);

  static constexpr TInfoFormatSerialisation InfoFormat{&InfoClasse, &Ecrire, &Lire};
};

// --- Aliases ---

// Offered by a command class's meta-information: the alias written in its
// place.
struct IAvecAliasCommande : virtual IInterface
{
  static constexpr TGUID IID = "{F820CAB7-61CB-4359-88EE-9530DA93E395}"_guid;

  // Nil once the alias is gone.
  virtual Intf<IMetaInfo> GetAlias() = 0;

protected:
  ~IAvecAliasCommande() = default;
};

// Offered by an alias's meta-information: the command class it stands for.
struct IAliasCommande : virtual IInterface
{
  static constexpr TGUID IID = "{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}"_guid;

  virtual Intf<IMetaInfo> GetMetaInfoCommande() = 0;

protected:
  ~IAliasCommande() = default;
};

// Links a command class's meta-information and its alias (registered under
// AGuidAlias and ANomAlias) both ways, once: a class whose meta-information
// already has an alias is left as it is. Neither side keeps the other
// alive. Answers the alias.
Intf<IMetaInfo> DeclarerAliasCommande(const Intf<IMetaInfoClasse>& AMetaInfoClasse, const TGUID& AGuidAlias,
                                      StringView ANomAlias);

// What a writer puts in place of an object's class: the alias of a command
// class, else the object's own meta-information. Nil for a nil object.
Intf<IMetaInfo> MetaInfoEcrite(const Intf<IInterface>& AObjet);
// What a reader makes of a meta-information read: the command class of an
// alias, else the meta-information itself.
Intf<IMetaInfo> MetaInfoLue(const Intf<IMetaInfo>& AMetaInfo);

// --- Serialised commands ---

enum class TypeActionCommandeSerialisee : Byte
{
  ACS_EcritureDansFichier, // append it to the base file
  ACS_DiffusionClient      // send it to the clients
};
using TypeActionsCommandeSerialisee = TEnsembleEnum<TypeActionCommandeSerialisee, 2>;

struct TypeCommandeSerialisee
{
  TBytes Flux;
  TypeActionsCommandeSerialisee Actions;
};

// --- The commands ---

// Owned by whoever made or read it (never freed on its last release).
class TCommandeModification : public TObjetSerialisable, public virtual IFSFichierCommandes
{
  XI_DECLARER_CLASSE(TCommandeModification, TObjetSerialisable)

  explicit TCommandeModification(Boolean ALibererSurZero = false);

  // The section changed: not owned.
  TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }
  void SetNetDonnee(TCustomNetDonnee* ANetDonnee) { FNetDonnee = ANetDonnee; }
  const TypeActionsCommandeSerialisee& Actions() const { return FActions; }
  void SetActions(const TypeActionsCommandeSerialisee& AActions) { FActions = AActions; }

  // The section's name; each kind then writes its own fields.
  virtual void EcrireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat);
  // A name, resolved to the section by the formatter's context (a name it
  // does not know, or an object that is no section, raises).
  virtual void LireContenu(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat);

  void SerialiserFichierCommandes(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override
  {
    EcrireContenu(AFormatter, AFormat);
  }
  void DeserialiserFichierCommandes(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override
  {
    LireContenu(AFormatter, AFormat);
  }

  // Written as a command file's content whatever the format asked.
  void Serialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override
  {
    EcrireContenu(AFormatter, AFormat);
  }
  void Deserialiser(const Intf<IFormatter>& AFormatter, TypeClasseFormatSerialisation AFormat) override
  {
    LireContenu(AFormatter, AFormat);
  }

  // Lets the section apply the command; its error comes back (none when
  // the command applied).
  void Appliquer(Intf<IErreur>& AErreur);

protected:
  Boolean TrouverInterface(const TGUID& iid, void** objet) override;

private:
  TCustomNetDonnee* FNetDonnee = nullptr;
  TypeActionsCommandeSerialisee FActions;
};
