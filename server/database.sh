# The front desk's database on a MariaDB server, whichever server it is (the
# private one of scripts/db, or the hotel's own of frontdesk-admin): its
# schema and rules, the rights of the accounts that use it, the TLS
# certificates of the server and the desks, the desks' accounts, backups and
# restores. Sourced, never run; the includer describes its server:
#
#   prog          the command's name in messages ("scripts/db")
#   sqldir        the folder of schema.sql, riwayat.sql, tutuphari.sql, kamar.sql,
#                 tamu.sql, menginap.sql, pajak.sql, bayar.sql, shift.sql, kuitansi.sql
#                 and account.sql
#   socket        the server's socket
#   database      the hotel's database unless FRONTDESK_DATABASE names another
#   tlsdir        the CA, the server's key and certificate
#   desksdir      a folder per desk
#   backupsdir    where backups go unless told otherwise
#   backups_kept  how many backups a folder keeps (0: all)
#   scratchdir    owner-only room for a restore's files
#   backup_keyfile
#                 the key that signs backups (made on first use, owner-only)
#
# and these functions:
#
#   admin ARGS...          the client as the server's administrator
#   running                whether the server answers
#   start                  start it unless it runs
#   fail MESSAGE           say MESSAGE on standard error, exit 1
#   served_address         ADDRESS:PORT where it serves desks, or nothing
#   set_served ADDRESS:PORT|""
#                          where it serves from its next start on
#   restart_server         stop and start it
#   grant_rights USER HOST DATABASE
#                          the program's rights on DATABASE for an account
#                          (HOST empty: a role)
#   rights_holders         "USER@HOST" a line for each that grant_rights gave
#                          rights to
#   program_grantee        the "USER@HOST" of them that the program uses
#   login_role             the role an account logs in with when it is no
#                          manager (NONE: none)
#   clerk_account USER HOST
#                          whether the account is a clerk's that the tool made
#                          (none where there are no clerks)
#   password_clerk_hosts   the hosts of a clerk's accounts that sign in with
#                          a password, "%" among them for the desks
#   after_server_certificate
#                          called when the server's key and certificate are new
# shellcheck shell=bash disable=SC2154 # the includer sets what is described above

random_password() { head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24; }

# An account as statements name it: USER HOST ('user'@'host'), or a role,
# which has no host (`role`).
# shellcheck disable=SC2016 # the backquotes are the statement's own
grantee() {
    if [ -n "$2" ]; then printf "'%s'@'%s'" "$1" "$2"; else printf '`%s`' "$1"; fi
}

# sql/account.sql for one account or role of one database: DATABASE USER
# HOST (HOST empty for a role). The program's rights come from that file
# alone, whoever holds them.
account_sql() {
    local name=$1 user=$2 host=$3
    sed -e "s/'@ACCOUNT@'@'localhost'/$(grantee "$user" "$host")/g" -e "s/@DATABASE@/$name/g" \
        -e "s/@ACCOUNT@/$user/g" "$sqldir/account.sql"
}

# The rights alone, for an account made elsewhere (with its password or
# certificate requirement) or a role: DATABASE USER HOST.
grant_account_rights() {
    account_sql "$@" | sed -e '/^CREATE USER /d' -e '/^ALTER USER /d' | admin
}

# The desks' accounts, one "desk_NAME" a line.
desk_accounts() {
    admin -N -e "SELECT user FROM mysql.user WHERE host = '%' AND user LIKE 'desk\\_%' ORDER BY user"
}

# The rules the database holds for every client, whatever it sends and
# whatever its sql_mode: TABLE|CONSTRAINT|CONDITION a line. Null passes a
# check (nights that are unknown stay allowed).
readonly checks="bill|bill_lamainap_from_1|lamainap >= 1
bill|bill_tanggalcekout_real_date|tanggalcekout >= '1000-01-01' AND MONTH(tanggalcekout) > 0 AND DAYOFMONTH(tanggalcekout) > 0"

# Adds each rule that no existing row breaks; rows that break one are
# reported and kept as they are, and the rule waits until they are mended.
apply_checks() {
    local name=$1 table constraint condition broken
    while IFS='|' read -r table constraint condition; do
        broken=$(admin -N "$name" -e "SELECT COUNT(*) FROM \`$table\` WHERE NOT ($condition)") || return 1
        if [ "$broken" -eq 0 ]; then
            admin "$name" -e "ALTER TABLE \`$table\` ADD CONSTRAINT IF NOT EXISTS $constraint CHECK ($condition)" ||
                return 1
        else
            echo "$prog: $broken rows of $name.$table break the rule $constraint, which waits until they" \
                "are mended: SELECT * FROM $table WHERE NOT ($condition)" >&2
        fi
    done <<<"$checks"
}

# Schema, procedure, the bills' trail, closing the day, rooms, the indexes of
# the stays' nights, the tax settings and the rules in one database (made when missing); keeps
# its rows, so it also brings a database of an earlier version up to date.
upgrade_database() {
    local name=$1
    # Chained: as a condition (in restore) a function does not stop at a
    # failed command.
    admin -e "CREATE DATABASE IF NOT EXISTS \`$name\` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci" &&
        admin "$name" <"$sqldir/schema.sql" &&
        admin "$name" <"$sqldir/riwayat.sql" &&
        admin "$name" <"$sqldir/tutuphari.sql" &&
        admin "$name" <"$sqldir/kamar.sql" &&
        admin "$name" <"$sqldir/tamu.sql" &&
        admin "$name" <"$sqldir/menginap.sql" &&
        admin "$name" <"$sqldir/pajak.sql" &&
        admin "$name" <"$sqldir/bayar.sql" &&
        admin "$name" <"$sqldir/shift.sql" &&
        admin "$name" <"$sqldir/kuitansi.sql" &&
        apply_checks "$name"
}

# The one writer of the data source "wisnara" as an odbc.ini section: the
# given lines ("KEY=VALUE", or "; comment"), then the driver and the
# character set, which every section shares.
odbc_section() {
    local line
    echo "[wisnara]"
    for line in "$@"; do
        case "$line" in
            ";"*) echo "$line" ;;
            *) printf '%-11s = %s\n' "${line%%=*}" "${line#*=}" ;;
        esac
    done
    printf '%-11s = %s\n' Driver "MariaDB Unicode" CHARSET utf8mb4
}

# What a new server lets anyone do: anonymous accounts, and the database
# `test` with the grants to PUBLIC that let every account create tables in
# `test` and `test_%`. Gone at every start, also on a server made before.
drop_open_doors() {
    local host db
    for host in $(admin -N -e "SELECT host FROM mysql.user WHERE user = ''"); do
        admin -e "DROP USER ''@'$host'"
    done
    for db in $(admin -N -r -e "SELECT db FROM mysql.db WHERE user IN ('', 'PUBLIC') AND host = ''"); do
        admin -e "REVOKE ALL PRIVILEGES ON \`$db\`.* FROM PUBLIC"
    done
    admin -e "DROP DATABASE IF EXISTS test"
}

# --- TLS: a private CA, the server's certificate, a certificate per desk ---

make_ca() {
    (umask 077; mkdir -p "$tlsdir")
    [ -s "$tlsdir/ca.pem" ] && [ -s "$tlsdir/ca-key.pem" ] && return 0
    (umask 077
     openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Front desk CA $(hostname)" \
         -keyout "$tlsdir/ca-key.pem" -out "$tlsdir/ca.pem" 2>"$tlsdir/openssl.log") ||
        fail "openssl could not make the CA (log: $tlsdir/openssl.log)"
    chmod 600 "$tlsdir/ca-key.pem"
    chmod 644 "$tlsdir/ca.pem"
}

# A certificate's end, as the C library reads dates.
end_of() { openssl x509 -in "$1" -noout -enddate | cut -d= -f2; }

# Whole days from now until a certificate's end (negative once it ended).
days_left() {
    local end
    end=$(end_of "$1") || return 1
    echo $((($(date -d "$end" +%s) - $(date +%s)) / 86400))
}

# sign_certificate CN EXTENSIONS KEY CERTIFICATE: a new key and a certificate
# for it signed by the CA, for 10 years or until the CA ends, whichever comes
# first (a certificate that outlives its CA is not trusted beyond it).
sign_certificate() {
    local cn=$1 extensions=$2 key=$3 certificate=$4 days
    local request="$certificate.csr" extfile="$certificate.ext"
    # A day less than the CA has left: signing starts its days a moment after
    # they are counted, and a certificate made in the CA's own second would
    # otherwise end a second after it.
    days=$(($(days_left "$tlsdir/ca.pem") - 1))
    [ "$days" -ge 1 ] || fail "the CA ($tlsdir/ca.pem) ends within two days: $prog renew-certs makes it anew"
    [ "$days" -le 3650 ] || days=3650
    printf '%s\n' "$extensions" >"$extfile"
    (umask 077
     openssl req -newkey rsa:2048 -nodes -subj "/CN=$cn" -keyout "$key" -out "$request" 2>>"$tlsdir/openssl.log" &&
     openssl x509 -req -in "$request" -CA "$tlsdir/ca.pem" -CAkey "$tlsdir/ca-key.pem" \
         -set_serial "0x$(openssl rand -hex 16)" -days "$days" -extfile "$extfile" -out "$certificate" \
         2>>"$tlsdir/openssl.log") || fail "openssl could not sign the certificate of $cn (log: $tlsdir/openssl.log)"
    rm -f "$request" "$extfile"
    chmod 600 "$key"
}

# The server's certificate names the served address and the machine's name;
# made again when the address is not among its names. It serves as a client's
# too, for the nodes of a cluster to one another.
make_server_certificate() {
    local address=${1%:*} alt
    make_ca
    if [[ $address =~ ^[0-9.]+$ || $address == *:* ]]; then alt="IP:$address"; else alt="DNS:$address"; fi
    if [ -s "$tlsdir/server-cert.pem" ] && server_names | tr ',' '\n' | grep -qxF "$alt"; then
        return 0
    fi
    sign_server_certificate "$alt,DNS:$(hostname),DNS:localhost"
}

# The names in the server's certificate, as openssl takes them ("IP:...,DNS:...").
server_names() {
    openssl x509 -in "$tlsdir/server-cert.pem" -noout -ext subjectAltName 2>/dev/null |
        sed -n '2,$p' | sed 's/^ *//; s/IP Address/IP/g; s/, /,/g'
}

sign_server_certificate() {
    sign_certificate "$(hostname)" "subjectAltName=$1
extendedKeyUsage=serverAuth,clientAuth" "$tlsdir/server-key.pem.new" "$tlsdir/server-cert.pem.new"
    mv "$tlsdir/server-key.pem.new" "$tlsdir/server-key.pem"
    mv "$tlsdir/server-cert.pem.new" "$tlsdir/server-cert.pem"
    after_server_certificate
}

# --- Certificates' ends ---

# Warned this many days before a certificate ends; the CA is made anew by
# renew-certs when it has less than a year left.
readonly warn_days=60 ca_renew_days=365

# "WHAT FILE" a line for each certificate there is: the CA, the server's and
# each desk's.
certificates() {
    [ -s "$tlsdir/ca.pem" ] && echo "CA $tlsdir/ca.pem"
    [ -s "$tlsdir/server-cert.pem" ] && echo "server $tlsdir/server-cert.pem"
    local file
    for file in "$desksdir"/*/desk-cert.pem; do
        [ -s "$file" ] && echo "desk-$(basename "$(dirname "$file")") $file"
    done
    return 0
}

# Each certificate's end; a warning for each that ends within 60 days (the
# CA within a year). Fails when there is a warning.
tls_status() {
    local what file days ca_days warned=0 entry listed=()
    mapfile -t listed < <(certificates)
    [ "${#listed[@]}" -gt 0 ] || { echo "no certificates (the server serves no desks: $prog serve)"; return 0; }
    ca_days=$(days_left "$tlsdir/ca.pem")
    for entry in "${listed[@]}"; do
        what=${entry%% *} file=${entry#* }
        days=$(days_left "$file")
        local end=$file
        # Nothing signed by the CA is trusted beyond the CA's own end.
        if [ "$what" != CA ] && [ "$days" -gt "$ca_days" ]; then days=$ca_days end=$tlsdir/ca.pem; fi
        printf '%-20s ends %s (%s days)  %s\n' "$what" "$(date -d "$(end_of "$end")" +%F)" "$days" "$file"
        if [ "$days" -lt "$warn_days" ] || { [ "$what" = CA ] && [ "$days" -lt "$ca_renew_days" ]; }; then
            if [ "$days" -lt 0 ]; then
                echo "WARNING: $what has ended; $prog renew-certs"
            else
                echo "WARNING: $what ends in $days days; $prog renew-certs"
            fi
            warned=1
        fi
    done
    return "$warned"
}

# New certificates for the server and every desk, and the CA made anew with
# its own key and name when it has less than a year left: what the CA signed
# before stays trusted, and each desk goes on with its old certificate until
# it installs the new one.
renew_certs() {
    [ -s "$tlsdir/ca.pem" ] || fail "no CA to renew (the server serves no desks: $prog serve)"
    local ca_days folder cn
    ca_days=$(days_left "$tlsdir/ca.pem")
    if [ "$ca_days" -lt "$ca_renew_days" ]; then
        local subject
        subject=$(openssl x509 -in "$tlsdir/ca.pem" -noout -subject -nameopt compat | sed 's/^subject=//')
        (umask 077
         openssl req -x509 -new -key "$tlsdir/ca-key.pem" -days 3650 -subj "$subject" -out "$tlsdir/ca.pem.new" \
             2>>"$tlsdir/openssl.log") || fail "openssl could not renew the CA (log: $tlsdir/openssl.log)"
        chmod 644 "$tlsdir/ca.pem.new"
        mv "$tlsdir/ca.pem.new" "$tlsdir/ca.pem"
        echo "the CA is renewed (same key and name) until $(date -d "$(end_of "$tlsdir/ca.pem")" +%F)"
    fi
    if [ -s "$tlsdir/server-cert.pem" ]; then
        sign_server_certificate "$(server_names)"
        echo "the server's certificate is renewed"
        if [ -n "$(served_address)" ] && running; then admin -e "FLUSH SSL"; fi
    fi
    for folder in "$desksdir"/*/; do
        folder=${folder%/}
        [ -s "$folder/desk-cert.pem" ] || continue
        cn=$(openssl x509 -in "$folder/desk-cert.pem" -noout -subject -nameopt compat | sed 's#^subject=/CN=##')
        sign_certificate "$cn" "extendedKeyUsage=clientAuth" "$folder/desk-key.pem.new" "$folder/desk-cert.pem.new"
        cp "$tlsdir/ca.pem" "$folder/ca.pem.new"
        chmod 600 "$folder/ca.pem.new"
        mv "$folder/desk-key.pem.new" "$folder/desk-key.pem"
        mv "$folder/desk-cert.pem.new" "$folder/desk-cert.pem"
        mv "$folder/ca.pem.new" "$folder/ca.pem"
        [ -f "$folder/odbc.ini" ] && write_desk_file "$folder"
        echo "desk $(basename "$folder"): carry $folder/$(basename "$folder").frontdesk-desk to the desk and run" \
            "frontdesk --connect with it there (its installed certificate works until it ends)"
    done
    tls_status
}

# Whether something on this machine listens on the TCP port.
port_in_use() { [ -n "$(ss -Hltn "sport = :$1" 2>/dev/null)" ]; }

# Serving desks on the network: "" prints where it serves ("off": the socket
# only), --off stops it, ADDRESS:PORT (an address of this machine) starts
# it, TLS only, with the CA and the server's certificate made on first use.
serve() {
    local previous=""
    case "${1:-}" in
        "") previous=$(served_address); echo "${previous:-off}"; return 0 ;;
        --off)
            set_served ""
            restart_server
            echo "serving on the unix socket only" ;;
        *)
            [[ $1 =~ ^[A-Za-z0-9.:-]+:[0-9]+$ ]] || fail "serve needs ADDRESS:PORT, e.g. 192.168.1.10:3306"
            local address=${1%:*} port=${1##*:}
            [ "$port" -ge 1 ] && [ "$port" -le 65535 ] || fail "no such port: $port"
            # The address must be one of this machine's (or all of them).
            local numeric=$address family=-4
            if [[ $address == *:* ]]; then
                family=-6
            elif ! [[ $address =~ ^[0-9.]+$ ]]; then
                numeric=$(getent ahostsv4 "$address" | awk '{ print $1; exit }' || true)
            fi
            [ -n "$numeric" ] || fail "$address does not resolve to an address; nothing changed"
            case "$numeric" in
                0.0.0.0 | ::) ;;
                *) ip -o "$family" addr show | awk '{ sub("/.*", "", $4); print $4 }' | grep -qxF "$numeric" ||
                    fail "$address ($numeric) is not an address of this machine; nothing changed" ;;
            esac
            previous=$(served_address)
            # Its own port is taken by this server itself until it stops.
            if [ "${previous##*:}" != "$port" ] && port_in_use "$port"; then
                fail "port $port is in use on this machine; nothing changed (ss -ltnp shows by what)"
            fi
            make_server_certificate "$1"
            set_served "$1"
            # A server that does not start there, or does not listen there
            # (the port taken meanwhile), goes back to what it was.
            if ! (restart_server) >/dev/null || ! port_in_use "$port"; then
                set_served "$previous"
                restart_server
                fail "the server did not start on $1; it serves as before (${previous:-the unix socket only})"
            fi
            echo "serving desks on $1, TLS only (the desks trust $tlsdir/ca.pem)" ;;
    esac
}

# --- Managers: who may reopen a closed day ---

# The server's own accounts and roles, and the system's, which the tool never
# gives a role or a right to, whatever else says so.
readonly server_accounts="root mysql mariadb.sys PUBLIC"

# Whether USER HOST is an account the tool made: the program's (the one
# program_grantee names), a desk's (desk_NAME@% whose login requires the
# certificate add-desk made for desk NAME) or a clerk's (clerk_account).
tool_account() {
    local user=$1 host=$2
    [[ " $server_accounts " == *" $user "* ]] && return 1
    [ "$user@$host" = "$(program_grantee)" ] && return 0
    if [[ $user == desk_* ]] && [ "$host" = % ]; then
        [ "$(admin -N -r -e "SELECT x509_subject FROM mysql.user WHERE user = '$user' AND host = '%'")" = \
            "/CN=frontdesk desk ${user#desk_}" ] && return 0
    fi
    clerk_account "$user" "$host"
}

# The account of a user name: NAME@localhost or desk_NAME@%, one the tool
# made (tool_account): the server's and the system's own accounts, and any
# made otherwise, keep their roles as they are.
manager_account() {
    local user=${1:-} host
    [[ $user =~ ^[A-Za-z0-9_-]{1,80}$ ]] ||
        fail "a manager is named by an account's user name, e.g. $(program_grantee | cut -d@ -f1) or desk_front2"
    [[ " $server_accounts " == *" $user "* ]] && fail "$user is the server's own account, never a manager; nothing changed"
    start
    host=$(admin -N -e "SELECT host FROM mysql.user WHERE user = '$user' AND is_role = 'N' AND host IN ('localhost', '%')
                        ORDER BY host = 'localhost' DESC LIMIT 1")
    [ -n "$host" ] || fail "there is no account $user"
    tool_account "$user" "$host" ||
        fail "the account $user@$host was not made by $prog (not the program's, a desk's or a clerk's); nothing changed"
    echo "'$user'@'$host'"
}

# A connection opened afterwards has the role; open ones keep what they had.
add_manager() {
    local who
    who=$(manager_account "${1:-}")
    admin -e "GRANT frontdesk_manager TO $who; SET DEFAULT ROLE frontdesk_manager FOR $who"
}

remove_manager() {
    local who user host
    who=$(manager_account "${1:-}")
    user=${who%%\'@*}; user=${user#\'}
    host=${who##*@\'}; host=${host%\'}
    [ -n "$(admin -N -e "SELECT 1 FROM mysql.roles_mapping WHERE user = '$user' AND host = '$host'
                         AND role = 'frontdesk_manager'")" ] || fail "$1 is no manager"
    admin -e "SET DEFAULT ROLE $(login_role) FOR $who; REVOKE frontdesk_manager FROM $who"
}

# Drops an account (USER HOST) and ends its open connections, which would
# otherwise go on working until they end.
drop_account() {
    local id
    admin -e "DROP USER IF EXISTS '$1'@'$2'"
    for id in $(admin -N -e "SELECT id FROM information_schema.processlist WHERE user = '$1'"); do
        admin -e "KILL CONNECTION $id" 2>/dev/null || true
    done
}

# --- The server's settings (server/frontdesk-server.cnf) ---

# The settings of a server settings file, "name value" a line: its
# "name = value" lines; comments and the group's heading left out.
server_settings() {
    sed -n 's/^[[:space:]]*\([a-z_]*\)[[:space:]]*=[[:space:]]*\(.*[^[:space:]]\)[[:space:]]*$/\1 \2/p' "$1"
}

# A value as compared: without regard to case, a list's items in any order.
comparable_setting() { tr '[:upper:]' '[:lower:]' <<<"$1" | tr ',' '\n' | sort | paste -sd, -; }

# Each setting of the file FILE that the running server holds otherwise,
# "name<TAB>running value<TAB>the file's value" a line.
setting_differences() {
    local name wanted running
    while read -r name wanted; do
        running=$(admin -N -B -e "SELECT @@GLOBAL.$name" </dev/null 2>&1) || running="unknown ($running)"
        if [ "$(comparable_setting "$running")" != "$(comparable_setting "$wanted")" ]; then
            printf '%s\t%s\t%s\n' "$name" "$running" "$wanted"
        fi
    done < <(server_settings "$1")
}

# One line for each setting of FILE that the running server holds otherwise.
setting_warnings() {
    local name running wanted
    while IFS=$'\t' read -r name running wanted; do
        echo "WARNING: $name is '$running' on the running server, '$wanted' in $1"
    done < <(setting_differences "$1")
}

# --- Data sources in unixODBC's files ---

# The first words of the comment line that marks a "wisnara" written by the
# front desk's set-up; the program's own installer (SetUpMarker in
# src/deskfile/deskinstaller.h) writes and looks for the same words. Only
# such a section is ever replaced.
setup_marker="; Written by the front desk's set-up"
# What frontdesk-admin wrote into /etc/odbc.ini before it used the marker.
earlier_admin_marker="; Written by frontdesk-admin"

# Whether the file holds a "wisnara" that the set-up did not write (the
# hotel's own, left alone): the marker must begin a line of the section
# (blanks before it aside), as the program reads it.
foreign_wisnara_in() {
    local current line
    current=$(wisnara_section_of "$1")
    [ -n "$current" ] || return 1
    while IFS= read -r line; do
        line=${line#"${line%%[![:space:]]*}"}
        [[ $line == "$setup_marker"* || $line == "$earlier_admin_marker"* ]] && return 1
    done <<<"$current"
    return 0
}

# The "wisnara" section of an odbc.ini file, if any.
wisnara_section_of() {
    [ -r "$1" ] || return 0
    # From standard input: awk takes a file name with "=" for an assignment.
    awk 'BEGIN{IGNORECASE=1} /^\[/{inside = ($0 ~ /^\[wisnara\][ \t]*$/)} inside' <"$1"
}

# replace_wisnara_section FILE MODE SECTION: SECTION in place of the file's
# "wisnara" (or after its other sections, which stay as they are), in one
# step, the file's mode MODE.
replace_wisnara_section() {
    local file=$1 mode=$2 wanted=$3 others="" tmp
    [ -f "$file" ] && [ "$(wisnara_section_of "$file")" = "$wanted" ] && [ "$(stat -c %a "$file")" = "$mode" ] && return 0
    [ -f "$file" ] && others=$(awk 'BEGIN{IGNORECASE=1} /^\[/{inside = ($0 ~ /^\[wisnara\][ \t]*$/)} !inside' <"$file")
    tmp=$(umask 077; mktemp "$file.XXXXXX")
    { [ -n "$others" ] && printf '%s\n\n' "$others"; printf '%s\n' "$wanted"; } >"$tmp"
    chmod "$mode" "$tmp"
    mv "$tmp" "$file"
}

# --- Desks ---

desk_name() {
    [[ ${1:-} =~ ^[a-z0-9][a-z0-9_-]{0,30}$ ]] ||
        fail "a desk's name is 1 to 31 lower-case letters, digits, '_' or '-', e.g. front2"
}

add_desk() {
    desk_name "${1:-}"
    local name=$1 user="desk_$1" folder="$desksdir/$1" served password
    served=$(served_address)
    [ -n "$served" ] || fail "the server serves no desks yet: $prog serve ADDRESS:PORT first"
    start
    [ -e "$folder" ] && fail "desk $name exists ($folder); $prog remove-desk $name first"
    [ -n "$(admin -N -e "SELECT 1 FROM mysql.user WHERE user = '$user'")" ] &&
        fail "an account $user exists already; $prog remove-desk $name first"
    local schema
    schema=$(hotel_database)
    [ -n "$(admin -N -e "SELECT 1 FROM information_schema.schemata WHERE schema_name = '$schema'")" ] ||
        fail "no database $schema on this server"
    make_ca
    (umask 077; mkdir -p "$folder")
    chmod 700 "$desksdir" "$folder"
    cp "$tlsdir/ca.pem" "$folder/ca.pem"
    sign_certificate "frontdesk desk $name" "extendedKeyUsage=clientAuth" "$folder/desk-key.pem" "$folder/desk-cert.pem"
    password=$(random_password)
    # A certificate signed by this CA (X509), and this desk's own: another
    # desk's certificate does not open this account.
    local issuer
    issuer=$(openssl x509 -in "$tlsdir/ca.pem" -noout -subject -nameopt compat | sed 's/^subject=//')
    admin <<<"CREATE USER '$user'@'%' IDENTIFIED BY '$password' REQUIRE SUBJECT '/CN=frontdesk desk $name' AND ISSUER '$issuer';"
    grant_rights "$user" % "$schema"
    (umask 077; odbc_section "$setup_marker: desk $name of $served." \
        "Description=Front desk $name" "SERVER=${served%:*}" "PORT=${served##*:}" "DATABASE=$schema" \
        "USER=$user" "PASSWORD=$password" "SSLCA=$folder/ca.pem" "SSLCERT=$folder/desk-cert.pem" \
        "SSLKEY=$folder/desk-key.pem" "SSLVERIFY=1" "FORCETLS=1" >"$folder/odbc.ini")
    chmod 600 "$folder"/*
    write_desk_file "$folder"
    echo "$folder"
}

# The desk's connection in one file, NAME.frontdesk-desk in its folder, for
# "frontdesk --connect FILE" on the desk PC: the data source section without
# the certificates' paths (the desk PC chooses where they go), then the CA's
# certificate, the desk's certificate and the desk's key, each under a
# heading of its file's name.
write_desk_file() {
    local folder=$1 name part
    name=$(basename "$folder")
    (umask 077
     {
         echo "# The front desk's connection of desk $name. It opens the desk's account: keep it secret."
         echo "# On the desk PC: frontdesk --connect $name.frontdesk-desk"
         grep -Ev '^(SSLCA|SSLCERT|SSLKEY)[[:space:]]*=' "$folder/odbc.ini"
         for part in ca.pem desk-cert.pem desk-key.pem; do
             printf '\n[%s]\n' "$part"
             cat "$folder/$part"
         done
     } >"$folder/$name.frontdesk-desk.new")
    chmod 600 "$folder/$name.frontdesk-desk.new"
    mv "$folder/$name.frontdesk-desk.new" "$folder/$name.frontdesk-desk"
}

remove_desk() {
    desk_name "${1:-}"
    local user="desk_$1"
    start
    [ -n "$(admin -N -e "SELECT 1 FROM mysql.user WHERE user = '$user' AND host = '%'")" ] || [ -e "$desksdir/$1" ] ||
        fail "there is no desk $1 ($prog desks lists them)"
    drop_account "$user" %
    rm -rf "${desksdir:?}/$1"
}

list_desks() {
    start
    desk_accounts | sed 's/^desk_//'
}

# --- Clerks who sign in at a desk with a password ---

clerk_name() {
    [[ ${1:-} =~ ^[a-z_][a-z0-9_-]{0,31}$ ]] ||
        fail "a clerk is named by 1 to 32 lower-case letters, digits, '_' or '-' (an operating-system user's name)"
    case "$1" in
        root | mysql | mariadb.sys | desk_* | frontdesk_*) fail "$1 cannot be a clerk: the name belongs to the server" ;;
    esac
}

# A clerk's password, from the terminal (asked twice, never echoed) or the
# first line of standard input; at least 8 characters, none a control
# character. Printed on standard output for the caller's $(...) alone:
# it never reaches a command's arguments or the environment.
read_clerk_password() {
    local password again
    if [ -t 0 ]; then
        IFS= read -r -s -p "Password for the clerk $1: " password </dev/tty; echo >/dev/tty
        IFS= read -r -s -p "The same password again: " again </dev/tty; echo >/dev/tty
        [ "$password" = "$again" ] || fail "the two passwords differ; nothing changed"
    else
        IFS= read -r password || [ -n "$password" ] || fail "no password on standard input; nothing changed"
    fi
    [ "${#password}" -ge 8 ] || fail "a clerk's password has at least 8 characters; nothing changed"
    [[ $password =~ [[:cntrl:]] ]] && fail "a clerk's password holds no control characters; nothing changed"
    # The data source drops blanks at a password's ends as it signs in.
    [[ $password =~ ^[[:space:]]|[[:space:]]$ ]] &&
        fail "a clerk's password neither begins nor ends with a blank; nothing changed"
    printf '%s' "$password"
}

# The server's digest of a password (mysql_native_password), made here from
# standard input, so that the password itself reaches no statement the
# server shows (the process list, a log) and no command's arguments.
password_digest() {
    printf '*%s' "$(openssl dgst -sha1 -binary | openssl dgst -sha1 -r | cut -c1-40 | tr '[:lower:]' '[:upper:]')"
}

# A clerk's own accounts for signing in at a desk ("Mulai Shift"): NAME at
# each host of password_clerk_hosts (TLS required from the network, as a
# desk's), with the password read by read_clerk_password, the program's
# rights, and the name among the hotel's clerks (akunkasir, sql/shift.sql).
add_password_clerk() {
    local user=$1 name password digest host
    name=$(hotel_database)
    start
    [ -n "$(admin -N -e "SELECT 1 FROM information_schema.schemata WHERE schema_name = '$name'")" ] ||
        fail "no database $name on this server"
    [ -z "$(admin -N -e "SELECT 1 FROM mysql.user WHERE user = '$user'")" ] ||
        fail "an account $user exists already; left alone"
    password=$(read_clerk_password "$user")
    # printf is the shell's own: the password is in no process's arguments.
    digest=$(printf '%s' "$password" | password_digest)
    password=""
    for host in $(password_clerk_hosts); do
        if [ "$host" = % ]; then
            admin <<<"CREATE USER '$user'@'%' IDENTIFIED BY PASSWORD '$digest' REQUIRE SSL;"
        else
            admin <<<"CREATE USER '$user'@'$host' IDENTIFIED BY PASSWORD '$digest';"
        fi
        grant_rights "$user" "$host" "$name"
    done
    admin "$name" -e "INSERT IGNORE INTO akunkasir (nama) VALUES ('$user')"
    echo "$user is a clerk of $name who signs in at a desk with a password (\"Mulai Shift\")"
}

# Whether USER HOST is a clerk's account that add_password_clerk made.
password_clerk_account() {
    local host
    for host in $(password_clerk_hosts); do
        [ "$2" = "$host" ] || continue
        [ -n "$(admin -N -e "SELECT 1 FROM mysql.user WHERE user = '$1' AND host = '$2'
                             AND plugin = 'mysql_native_password'")" ] &&
            [ -n "$(admin -N "$(hotel_database)" -e "SELECT 1 FROM akunkasir WHERE nama = '$1'" 2>/dev/null)" ] &&
            return 0
    done
    return 1
}

# The clerks who sign in with a password, one user name a line: those of
# akunkasir whose accounts are there (one dropped otherwise is none).
password_clerks() {
    admin -N "$(hotel_database)" -e "SELECT nama FROM akunkasir
                                     WHERE nama IN (SELECT user FROM mysql.user) ORDER BY nama" 2>/dev/null || true
}

# Their accounts, "USER@HOST" a line.
password_clerk_accounts() {
    local clerk
    for clerk in $(password_clerks); do
        admin -N -e "SELECT CONCAT(user, '@', host) FROM mysql.user WHERE user = '$clerk'
                     AND host IN ('$(password_clerk_hosts | sed "s/ /', '/g")')"
    done
}

# Drops a password clerk's accounts and ends their connections; their
# shifts stay as they were kept.
remove_password_clerk() {
    local host
    for host in $(password_clerk_hosts); do drop_account "$1" "$host"; done
    admin "$(hotel_database)" -e "DELETE FROM akunkasir WHERE nama = '$1'"
}

# --- Rooms ---

# A text for SQL as the hex literal of its UTF-8 bytes, in a statement on
# standard input: whatever it holds (quotes, backslashes, control
# characters), it reaches the procedure as the text given, never as SQL.
sql_text() {
    printf "CONVERT(X'%s' USING utf8mb4)" "$(printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n')"
}

# Runs the statements on standard input in the hotel's database; a refusal
# of the server becomes "prog: its text (its number); nothing changed".
room_sql() {
    local output
    if ! output=$(admin -N -B -r "$(hotel_database)" 2>&1); then
        [[ $output =~ ERROR\ ([0-9]+)\ \([0-9A-Z]+\)(\ at\ line\ [0-9]+)?:\ (.*) ]] &&
            fail "${BASH_REMATCH[3]} (${BASH_REMATCH[1]}); nothing changed"
        fail "$output"
    fi
    [ -z "$output" ] || printf '%s\n' "$output"
}

# An amount of rupiah as the procedures take it: digits, at most four decimals.
room_amount() {
    [[ $1 =~ ^[0-9]{1,15}(\.[0-9]{1,4})?$ ]] ||
        fail "a rate is digits with at most four decimals after a point (250000, 123456.5), not '$1'; nothing changed"
}

# The rooms (code, name, rate, retired since) and the rates dated for a
# later day, after the rates that are due are taken.
room_list() {
    start
    room_sql <<'SQL'
CALL kamar_terapkan_tarif();
SELECT CONCAT_WS('\t', kamar.idkamar, kamar.kamar, kamar.tarif,
                 IF(kamarpensiun.idkamar IS NULL, '', CONCAT('retired since ', kamarpensiun.dipensiunkan)))
  FROM kamar LEFT JOIN kamarpensiun ON kamarpensiun.idkamar = kamar.idkamar ORDER BY kamar.idkamar;
SELECT CONCAT_WS('\t', CONCAT('from ', berlaku), idkamar, tarif, CONCAT('given by ', akun, ' on ', waktu))
  FROM tarifkamar WHERE diterapkan IS NULL ORDER BY berlaku, idkamar, idtarifkamar;
SQL
}

# room add CODE NAME AMOUNT | rename CODE NAME | rate CODE AMOUNT --from DATE
# [--yes] | retire CODE | list: the managers' procedures, as the
# administrator.
room() {
    local what=${1:-}
    [ $# -gt 0 ] && shift
    case "$what" in
        list) [ $# -eq 0 ] || fail "room list takes nothing more"; room_list ;;
        add)
            [ $# -eq 3 ] || fail "room add takes CODE NAME AMOUNT"
            room_amount "$3"
            start
            local similar
            similar=$(room_sql <<<"SELECT COALESCE(kamar_mirip($(sql_text "$1")), '')")
            [ -z "$similar" ] ||
                echo "$prog: warning: $1 differs from the room(s) $similar only by the letter O for the digit 0 or I for 1" >&2
            room_sql <<<"CALL kamar_tambah($(sql_text "$1"), $(sql_text "$2"), $3)"
            echo "room $1 added at $3 a night" ;;
        rename)
            [ $# -eq 2 ] || fail "room rename takes CODE NAME"
            start
            room_sql <<<"CALL kamar_ganti_nama($(sql_text "$1"), $(sql_text "$2"))"
            echo "room $1 renamed" ;;
        rate)
            local code="" amount="" from="" yes=""
            while [ $# -gt 0 ]; do
                case "$1" in
                    --from) [ $# -ge 2 ] || fail "--from takes a date (YYYY-MM-DD)"; from=$2; shift ;;
                    --yes) yes=1 ;;
                    *) if [ -z "$code" ]; then code=$1; elif [ -z "$amount" ]; then amount=$1
                       else fail "room rate takes CODE AMOUNT --from DATE [--yes]"; fi ;;
                esac
                shift
            done
            [ -n "$code" ] && [ -n "$amount" ] && [ -n "$from" ] || fail "room rate takes CODE AMOUNT --from DATE [--yes]"
            room_amount "$amount"
            [[ $from =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && [ "$(date -d "$from" +%F 2>/dev/null)" = "$from" ] ||
                fail "--from takes a day as YYYY-MM-DD, not '$from'; nothing changed"
            start
            local repriced
            repriced=$(room_sql <<<"CALL kamar_hari_terbuka($(sql_text "$code"), $amount)")
            if [ -n "$repriced" ]; then
                echo "open days with bills of room $code, priced by the rate as it stands (day, total now, total then):"
                sed -e 's/\t/ /g' -e 's/^/  /' <<<"$repriced"
            fi
            [ -n "$yes" ] || fail "room $code would cost $amount a night from $from; nothing changed (--yes gives it)"
            room_sql <<<"CALL kamar_ubah_tarif($(sql_text "$code"), $amount, '$from')"
            echo "room $code costs $amount a night from $from" ;;
        retire)
            [ $# -eq 1 ] || fail "room retire takes CODE"
            start
            room_sql <<<"CALL kamar_pensiunkan($(sql_text "$1"))"
            echo "room $1 takes no new bills" ;;
        *) fail "room takes list, add, rename, rate or retire" ;;
    esac
}

# hotel-name [NAME]: the hotel's own name for the window's heading and the
# report's title; "" goes back to the form's; without NAME, the name now.
hotel_name() {
    start
    if [ $# -eq 0 ]; then
        room_sql <<<"SELECT COALESCE((SELECT nama FROM hotel), 'Hotel SERANTI (the form''s)')"
        return
    fi
    room_sql <<<"CALL hotel_nama_atur($(sql_text "$1"))"
    if [ -z "$1" ]; then echo "the hotel's name is the form's again"; else echo "the hotel's name is $1"; fi
    echo "programs show it from their next start"
}

# --- Tax and service ---

# tax list | set PBJT SERVICE termasuk|tidak --from DATE: the hotel's PBJT
# and service rates (percent) as settings from a day on, through the
# managers' procedure, whose checks refuse what is no rate.
tax() {
    local what=${1:-list}
    [ $# -gt 0 ] && shift
    case "$what" in
        list)
            [ $# -eq 0 ] || fail "tax list takes nothing more"
            start
            local settings
            settings=$(room_sql <<'SQL'
SELECT CONCAT_WS('\t', CONCAT('from ', berlaku), CONCAT('PBJT ', tarifpajak, ' %'),
                 CONCAT('service ', tariflayanan, ' %'),
                 IF(termasuk, 'termasuk (room rates include them)', 'tidak (added on top of room rates)'),
                 CONCAT('given by ', akun, ' on ', waktu))
  FROM pajakhotel ORDER BY berlaku, idpajakhotel
SQL
            )
            if [ -z "$settings" ]; then echo "no setting: no PBJT and no service"; else printf '%s\n' "$settings"; fi ;;
        set)
            local rates=() from=""
            while [ $# -gt 0 ]; do
                case "$1" in
                    --from) [ $# -ge 2 ] || fail "--from takes a date (YYYY-MM-DD)"; from=$2; shift ;;
                    *) rates+=("$1") ;;
                esac
                shift
            done
            [ "${#rates[@]}" -eq 3 ] && [ -n "$from" ] || fail "tax set takes PBJT SERVICE termasuk|tidak --from DATE"
            [[ $from =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && [ "$(date -d "$from" +%F 2>/dev/null)" = "$from" ] ||
                fail "--from takes a day as YYYY-MM-DD, not '$from'; nothing changed"
            start
            room_sql <<<"CALL pajak_atur('$from', $(sql_text "${rates[0]}"), $(sql_text "${rates[1]}"), $(sql_text "${rates[2]}"))"
            if [ "${rates[2]}" = termasuk ]; then
                echo "from $from: PBJT ${rates[0]} %, service ${rates[1]} %, included in room rates"
            else
                echo "from $from: PBJT ${rates[0]} %, service ${rates[1]} %, added on top of room rates"
            fi ;;
        *) fail "tax takes list or set" ;;
    esac
}

# --- Backups ---

backup_header() { printf -- '-- Front desk backup of database `%s`, taken %s\n' "$1" "$(date '+%Y-%m-%d %H:%M:%S %z')"; }

# The tables whose rows a backup holds and a restore takes, in the order
# they load; hariditutup is derived from tutuphari, never kept.
readonly backup_tables="hotel kamar kamarpensiun bill segel riwayat tutuphari tagihanditutup tarifkamar riwayatkamar pembayaran pajakhotel shift shiftterbuka kuitansi kuitansicetak"
# The second line of a backup of this version: after it come rows alone.
readonly rows_only_marker="-- Rows only: one INSERT with its columns a statement; the schema is sql/'s"
readonly backup_trailer="-- Dump completed"

# The key that signs backups: 32 random bytes in hex, in backup_keyfile
# (owner-only), made on first use.
backup_key() {
    if [ ! -s "$backup_keyfile" ]; then
        (umask 077; mkdir -p "$(dirname "$backup_keyfile")"
         head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$backup_keyfile.new" && mv "$backup_keyfile.new" "$backup_keyfile") ||
            fail "cannot make the backups' key $backup_keyfile"
    fi
    chmod 600 "$backup_keyfile"
    cat "$backup_keyfile"
}

# HMAC-SHA256 of FILE with the backups' key, in hex. The key goes through
# the shell's own printf only, so it shows in no process's arguments.
backup_signature() {
    local key pad inner="" outer="" i byte
    key=$(backup_key)
    [[ $key =~ ^[0-9a-f]{64}$ ]] || fail "$backup_keyfile is not a key of 64 hex digits"
    for ((i = 0; i < 64; i++)); do
        byte=0
        ((i < 32)) && byte=$((16#${key:i*2:2}))
        printf -v pad '\\x%02x' $((byte ^ 0x36)); inner+=$pad
        printf -v pad '\\x%02x' $((byte ^ 0x5c)); outer+=$pad
    done
    local digest
    digest=$({ printf '%b' "$inner"; cat "$1"; } | sha256sum | cut -c1-64)
    { printf '%b' "$outer"; printf '%b' "$(sed 's/../\\x&/g' <<<"$digest")"; } | sha256sum | cut -c1-64
}

# A consistent snapshot of the rows of one database (one transaction: desks
# keep working, and each bill comes with the rows its triggers wrote),
# without any definition: a restore loads them into this version's own
# tables. Gzip-compressed, readable by its owner only, signed beside it
# (FILE.sig) with the backups' key. Of the backups in DIR named as this one
# makes them, the newest FRONTDESK_BACKUPS_KEPT are kept (with their
# signatures); no other file there is touched.
backup() {
    local dir=${1:-$backupsdir}
    [[ $backups_kept =~ ^[0-9]+$ ]] ||
        fail "FRONTDESK_BACKUPS_KEPT must be a whole number of backups to keep (0: all), not '$backups_kept'"
    start
    take_backup "$dir" "$((10#$backups_kept))"
}

# take_backup DIR KEPT: the backup itself (KEPT 0: none is removed).
take_backup() {
    local dir=$1 kept=$2 schema file partial tables
    schema=$(hotel_database)
    [ -n "$(admin -N -e "SELECT 1 FROM information_schema.schemata WHERE schema_name = '$schema'")" ] ||
        fail "no database $schema on this server"
    tables=$(admin -N -e "SELECT table_name FROM information_schema.tables WHERE table_schema = '$schema'
                          AND table_type = 'BASE TABLE' AND table_name IN ('${backup_tables// /\', \'}')")
    backup_key >/dev/null
    [ -d "$dir" ] || (umask 077; mkdir -p "$dir") || fail "cannot make $dir"
    # Named by the second; a second backup within one waits for the next.
    while file="$dir/$schema-$(date +%Y%m%d-%H%M%S).sql.gz"; [ -e "$file" ]; do sleep 0.2; done
    partial="$file.partial"
    # shellcheck disable=SC2086 # table names, which hold no blanks
    if ! (umask 077
          { backup_header "$schema"
            echo "$rows_only_marker"
            mariadb-dump --no-defaults --socket="$socket" --user=root --single-transaction --no-create-info \
                --no-create-db --skip-triggers --compact --complete-insert --hex-blob --skip-tz-utc \
                "$schema" $tables &&
                echo "$backup_trailer on $(date '+%Y-%m-%d %H:%M:%S')"; } | gzip >"$partial"); then
        rm -f "$partial"
        fail "the backup of $schema failed"
    fi
    chmod 600 "$partial"
    (umask 077; backup_signature "$partial" >"$file.sig")
    mv "$partial" "$file"
    if [ "$kept" -gt 0 ]; then
        local name backups=()
        while IFS= read -r name; do
            [[ $name =~ ^${schema}-[0-9]{8}-[0-9]{6}\.sql\.gz$ ]] && backups+=("$name")
        done < <(find "$dir" -maxdepth 1 -type f -name "$schema-*.sql.gz" -printf '%f\n' | sort -r)
        for name in "${backups[@]:$kept}"; do rm -f "${dir:?}/$name" "${dir:?}/$name.sig"; done
    fi
    echo "$file"
}

# The databases a restore must never write: the server's own.
readonly system_databases="mysql information_schema performance_schema sys"

# The hotel's database that add-desk, backup and restore work on
# (FRONTDESK_DATABASE), refused when it is no name for one or the server's own.
hotel_database() {
    local name=${FRONTDESK_DATABASE:-$database}
    [[ $name =~ ^[A-Za-z0-9_]{1,48}$ ]] || fail "FRONTDESK_DATABASE must be 1 to 48 letters, digits or '_', not '$name'"
    [[ " $system_databases " == *" ${name,,} "* ]] && fail "$name is the server's own database, not a hotel's"
    echo "$name"
}

# Every right off an account or role (any level, granted by anyone), then
# exactly those of sql/account.sql on each database: USER HOST DATABASE...
reset_rights() {
    local user=$1 host=$2 name
    shift 2
    admin -e "REVOKE ALL PRIVILEGES, GRANT OPTION FROM $(grantee "$user" "$host")"
    for name in "$@"; do
        grant_rights "$user" "$host" "$name"
    done
}

# The databases an account has rights on, one a line.
databases_of() {
    local name
    admin -N -r -e "SELECT db FROM mysql.tables_priv WHERE user = '$1' AND host = '$2'
                    UNION SELECT db FROM mysql.procs_priv WHERE user = '$1' AND host = '$2'
                    UNION SELECT db FROM mysql.db WHERE user = '$1' AND host = '$2'" |
        while IFS= read -r name; do
            if [ -n "$(admin -N -e "SELECT 1 FROM information_schema.schemata WHERE schema_name = '$name'")" ]; then
                echo "$name"
            fi
        done
}

# "DROP TRIGGER ...;" and the like for the triggers, routines, events and
# views of a database.
code_drops() {
    admin -N -r -e "
        SELECT CONCAT('DROP TRIGGER \`', trigger_name, '\`;') FROM information_schema.triggers WHERE trigger_schema = '$1'
        UNION ALL SELECT CONCAT('DROP ', routine_type, ' \`', routine_name, '\`;') FROM information_schema.routines
                   WHERE routine_schema = '$1'
        UNION ALL SELECT CONCAT('DROP EVENT \`', event_name, '\`;') FROM information_schema.events WHERE event_schema = '$1'
        UNION ALL SELECT CONCAT('DROP VIEW \`', table_name, '\`;') FROM information_schema.views WHERE table_schema = '$1'"
}

# The base tables, triggers and routines of a database, each trigger and
# routine with a digest of its definition, sorted.
definitions_of() {
    admin -N -r -e "
        SELECT CONCAT('table ', table_name) FROM information_schema.tables
         WHERE table_schema = '$1' AND table_type = 'BASE TABLE'
        UNION ALL SELECT CONCAT('trigger ', trigger_name, ' ', event_object_table, ' ', MD5(action_statement))
          FROM information_schema.triggers WHERE trigger_schema = '$1'
        UNION ALL SELECT CONCAT('routine ', routine_name, ' ', MD5(routine_definition))
          FROM information_schema.routines WHERE routine_schema = '$1'
        ORDER BY 1"
}

# copy_in TARGET SOURCE KEY: the rows of the tables a backup holds, and the
# closed days they derive, of SOURCE in place of TARGET's, in one
# transaction (all or none change), on the connection that names the
# restore's marker KEY: past the rules and the trail, which would refuse
# the closes' rows or write the trail anew, while every desk is refused
# (sql/schema.sql, pemulihan).
copy_in() {
    local target=$1 source=$2 key=$3 table columns statements=""
    for table in $backup_tables hariditutup; do
        statements+="DELETE FROM \`$target\`.\`$table\`;"$'\n'
    done
    for table in $backup_tables; do
        columns=$(admin -N -r -e "SELECT GROUP_CONCAT('\`', column_name, '\`' ORDER BY ordinal_position)
                                  FROM information_schema.columns
                                  WHERE table_schema = '$source' AND table_name = '$table'") || return 1
        # In order of their numbers: a later close or reopening of a day
        # decides whether it is closed.
        statements+="INSERT INTO \`$target\`.\`$table\` ($columns) SELECT $columns FROM \`$source\`.\`$table\`"
        statements+=" ORDER BY 1;"$'\n'
    done
    admin <<<"SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_AUTO_VALUE_ON_ZERO,NO_ENGINE_SUBSTITUTION';
SET @frontdesk_pemulihan = '$key';
START TRANSACTION;
$statements
COMMIT;"
}

# The rows of a backup file (standard input) as statements for the loader,
# checked line by line (awk, POSIX only). Takes the columns of the tables it
# may fill as "TABLE<tab>COLUMN,COLUMN..." lines (columns) and whether the
# file is of this version (strict: 1). In this version's backups, every line
# after the header and marker is the dump's sandbox line, an INSERT with its
# columns into one of those tables (over one or more lines), or the trailer;
# in an earlier version's, the definitions are skipped and only the rows
# taken, with the columns the file's own CREATE TABLE names. Prints "line N
# REASON" on standard error and fails at the first line that is neither.
readonly rows_of_backup='
function refuse(reason) { printf "line %d %s\n", NR, reason > "/dev/stderr"; failed = 1; exit 2 }
BEGIN {
    n = split(columns, entries, "\n")
    for (i = 1; i <= n; i++) {
        split(entries[i], fields, "\t")
        known[fields[1]] = 1
        m = split(fields[2], names, ",")
        for (j = 1; j <= m; j++) column[fields[1], names[j]] = 1
    }
    q = sprintf("%c", 39)
    value = "(NULL|-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?|" q "([^" q "\\\\]|\\\\.)*" q "|0x[0-9A-Fa-f]*)"
    tuple = "\\(" value "(," value ")*\\)"
    tuples = "^" tuple "(," tuple ")*[,;]$"
}
NR <= 2 { next }
inside {
    if ($0 !~ tuples) refuse("holds something other than plain values")
    if (!skipping) print
    inside = ($0 ~ /,$/)
    next
}
/^INSERT INTO `/ {
    rest = substr($0, 14)
    table = substr(rest, 1, index(rest, "`") - 1)
    rest = substr(rest, length(table) + 3)
    if (table == "hariditutup" && !strict) { skipping = 1 } else {
        skipping = 0
        if (!(table in known)) refuse("puts rows into `" table "`, which is none of the tables a backup holds")
    }
    if (substr(rest, 1, 1) == "(") {
        end = index(rest, ") VALUES")
        if (end == 0) refuse("is not a row of the hotel'"'"'s tables")
        list = substr(rest, 2, end - 2)
        rest = substr(rest, end + 8)
    } else if (!strict && substr(rest, 1, 6) == "VALUES") {
        list = defined[table]
        if (list == "" && !skipping) refuse("holds rows of `" table "` whose columns the file does not name")
        rest = substr(rest, 7)
    } else refuse("is not a row of the hotel'"'"'s tables")
    if (!skipping) {
        m = split(list, names, ", ")
        for (j = 1; j <= m; j++) {
            name = names[j]
            if (name !~ /^`[a-z_]+`$/ || !((table, substr(name, 2, length(name) - 2)) in column))
                refuse("names the column " name ", which `" table "` does not have")
        }
    }
    # The rows follow on this line or start on the next.
    if (rest != "") {
        if (substr(rest, 1, 1) != " " || substr(rest, 2) !~ tuples) refuse("holds something other than plain values")
        rest = substr(rest, 2)
    }
    if (!skipping) print "INSERT INTO `" table "` (" list ") VALUES" (rest == "" ? "" : " " rest)
    inside = (rest == "" || rest ~ /,$/)
    next
}
/^-- Dump completed/ { next }
$0 == "/*M!999999\\- enable the sandbox mode */ " { next }
strict { refuse("is not a row of the hotel'"'"'s tables") }
/^CREATE TABLE `[A-Za-z0-9_]+` \($/ { defining = substr($0, 15, length($0) - 17); defined[defining] = ""; next }
defining != "" && /^  `[A-Za-z0-9_]+` / {
    name = substr($0, 3, index(substr($0, 4), "`") + 1)
    defined[defining] = defined[defining] (defined[defining] == "" ? "" : ", ") name
    next
}
/^\)/ { defining = "" }
{ ignored++ }
END { if (!failed && !strict) printf "%d\n", ignored > ignoredfile }
'

# What restore leaves behind however it ends: its files; the loader's
# account and the scratch database while the load is under way (and any
# right that named them); the marker that refuses the desks' writes.
restore_plain="" restore_rows="" restore_options="" restore_loading="" restore_scratch="" restore_marked=""
end_restore() {
    rm -f "$restore_plain" "$restore_rows" "$restore_options"
    if [ -n "$restore_loading" ]; then
        admin -e "DROP USER IF EXISTS 'frontdesk_restore'@'localhost'; DROP DATABASE IF EXISTS \`$restore_loading\`" || true
    fi
    if [ -n "$restore_scratch" ]; then
        admin -e "DELETE FROM mysql.procs_priv WHERE db IN ($restore_scratch);
                  DELETE FROM mysql.tables_priv WHERE db IN ($restore_scratch);
                  DELETE FROM mysql.columns_priv WHERE db IN ($restore_scratch);
                  DELETE FROM mysql.db WHERE db IN ($restore_scratch); FLUSH PRIVILEGES" || true
    fi
    if [ -n "$restore_marked" ] && ! admin "$restore_marked" -e "DELETE FROM pemulihan"; then
        echo "$prog: the restore's marker is still in $restore_marked, so desks cannot save: $prog" \
            "clear-restore-marker removes it" >&2
    fi
}

# The restore's marker in the hotel's database TARGET, with KEY: from its
# commit on, every write of a desk is refused (45019). A transaction that
# read the table before (every write does) holds it up, for up to
# FRONTDESK_RESTORE_WAIT seconds (then 1205). The server's refusal, if any,
# on standard output.
mark_restore() {
    local target=$1 key=$2 limit=$((10#${FRONTDESK_RESTORE_WAIT:-30}))
    [ "$limit" -ge 1 ] || limit=1
    # On standard input: the key shows in no process's arguments.
    admin "$target" 2>&1 <<<"SET SESSION innodb_lock_wait_timeout = $limit;
INSERT INTO pemulihan (kunci, sejak) VALUES ('$key', NOW());"
}

# The marker a restore left in the hotel's database, "since TIME", or nothing.
restore_marker() {
    admin -N "$1" -e "SELECT CONCAT('since ', sejak) FROM pemulihan" 2>/dev/null || true
}

# A warning when a restore's marker is in the database NAME, and then fails.
restore_marker_warning() {
    local marker
    marker=$(restore_marker "$1")
    [ -z "$marker" ] && return 0
    echo "WARNING: a restore's marker is in $1 ($marker): desks cannot save; unless a restore runs now," \
        "$prog clear-restore-marker removes it"
    return 1
}

# The marker of a restore that did not end (killed), removed: desks may write
# again. The tools run it in their turn, after a restore under way.
clear_restore_marker() {
    local target
    target=$(hotel_database)
    start
    [ -n "$(restore_marker "$target")" ] || { echo "no restore marker in $target"; return 0; }
    admin "$target" -e "DELETE FROM pemulihan"
    echo "the restore marker of $target is removed: desks may write again"
}

# The rights of every account that grant_rights gave rights to, made those
# of the set-up again where they are not (given by hand, or left over): the
# databases it has rights on, and TARGET for the program's. An account whose
# rights are as the set-up gives them is not touched, so that no desk is
# refused a right while a restore ends.
settle_rights() {
    local target=$1 entry user host databases program name
    program=$(program_grantee)
    while IFS= read -r entry; do
        user=${entry%@*} host=${entry#*@}
        databases=$(databases_of "$user" "$host" | grep -vxF "${target}__restoring" | paste -sd' ' || true)
        if [ "$entry" = "$program" ] && [[ " $databases " != *" $target "* ]]; then databases+=" $target"; fi
        admin -e "DROP ROLE IF EXISTS frontdesk_restore_rights; CREATE ROLE frontdesk_restore_rights"
        for name in $databases; do grant_account_rights "$name" frontdesk_restore_rights ""; done
        if [ "$(rights_of frontdesk_restore_rights "")" != "$(rights_of "$user" "$host")" ]; then
            # shellcheck disable=SC2086 # database names, which hold no blanks
            reset_rights "$user" "$host" $databases
        fi
        admin -e "DROP ROLE frontdesk_restore_rights"
    done < <(rights_holders)
}

# The rights of an account or role (USER HOST) as SHOW GRANTS lists them,
# without its name, password or roles, sorted.
rights_of() {
    admin -N -r -e "SHOW GRANTS FOR $(grantee "$1" "$2")" | grep ' ON ' |
        sed -e 's/ TO .* WITH GRANT OPTION$/ WITH GRANT OPTION/' -e 's/ TO .*//' | sort
}

# The connections but the administrator's that hold a transaction open,
# "ID USER@HOST for SECONDS s" a line.
open_transactions() {
    admin -N -e "SELECT CONCAT(p.id, ' ', p.user, '@', p.host, ' for ', p.time, ' s')
                 FROM information_schema.innodb_trx t JOIN information_schema.processlist p
                   ON p.id = t.trx_mysql_thread_id
                 WHERE p.id <> CONNECTION_ID() ORDER BY p.id"
}

# Waits until no connection but the administrator's holds a transaction open
# (the writes acknowledged before the marker are then all committed; a
# session that reads without locking the gaps may have passed it), up to
# FRONTDESK_RESTORE_WAIT seconds (default 30); then lists those connections
# (open_transactions) and fails.
wait_for_transactions() {
    local limit=$((10#${FRONTDESK_RESTORE_WAIT:-30})) open waited=0
    while :; do
        open=$(open_transactions)
        [ -z "$open" ] && return 0
        [ "$waited" -ge "$((limit * 10))" ] && break
        sleep 0.1
        waited=$((waited + 1))
    done
    echo "$open"
    return 1
}

# The transactions that may hold the hotel's rows for good, a line each
# (nothing when there is none): the prepared XA transactions, which end
# only by "XA COMMIT xid" or "XA ROLLBACK xid" and outlive their session
# and a restart of the server (XA RECOVER; the xid as those statements take
# it), then the transactions of other connections open longer than
# FRONTDESK_LONG_TRANSACTION seconds (default 60), with the account holding
# each and its connection ("KILL ID" ends it and undoes its work).
held_transactions() {
    local limit=${FRONTDESK_LONG_TRANSACTION:-60}
    [[ $limit =~ ^[0-9]+$ ]] || fail "FRONTDESK_LONG_TRANSACTION must be a whole number of seconds, not '$limit'"
    admin -N -B -e "XA RECOVER FORMAT='SQL'" </dev/null | while IFS=$'\t' read -r _ _ _ xid; do
        echo "prepared XA transaction $xid: XA ROLLBACK $xid undoes it"
    done
    admin -N -B -e "SELECT CONCAT('transaction open ', TIMESTAMPDIFF(SECOND, t.trx_started, NOW()), ' s by ',
                                  p.user, '@', p.host, ', connection ', p.id, ': KILL ', p.id, ' undoes it')
                      FROM information_schema.innodb_trx t
                      JOIN information_schema.processlist p ON p.id = t.trx_mysql_thread_id
                     WHERE p.id <> CONNECTION_ID() AND t.trx_started <= NOW() - INTERVAL $limit SECOND
                     ORDER BY t.trx_started, p.id" </dev/null
}

# What an unsigned restore changes of the closes and the trail: the days
# closed in one of RESTORED and TARGET and not in the other, the closed
# bills' kept amounts and the trail rows (by number) only in one or
# different in each.
unsigned_differences() {
    local restored=$1 target=$2
    [ "$(admin -N -e "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '$target'
                        AND table_name IN ('riwayat', 'hariditutup', 'tagihanditutup')")" = 3 ] ||
        { echo "  $target has no closes or trail to compare"; return 0; }
    admin -N -r -e "
        SELECT CONCAT('  closed in the file, open now: ', COALESCE(GROUP_CONCAT(tanggalcekout ORDER BY 1 SEPARATOR ' '), 'none'))
          FROM \`$restored\`.hariditutup WHERE tanggalcekout NOT IN (SELECT tanggalcekout FROM \`$target\`.hariditutup);
        SELECT CONCAT('  closed now, open in the file: ', COALESCE(GROUP_CONCAT(tanggalcekout ORDER BY 1 SEPARATOR ' '), 'none'))
          FROM \`$target\`.hariditutup WHERE tanggalcekout NOT IN (SELECT tanggalcekout FROM \`$restored\`.hariditutup);
        SELECT CONCAT('  closed bills whose kept amount differs or is only in one: ', COUNT(*)) FROM (
            SELECT f.idtutuphari FROM \`$restored\`.tagihanditutup f LEFT JOIN \`$target\`.tagihanditutup d
                ON d.idtutuphari = f.idtutuphari AND d.noktp = f.noktp
             WHERE NOT (d.tanggalcekout <=> f.tanggalcekout AND d.namatamu <=> f.namatamu AND d.idkamar <=> f.idkamar
                        AND d.kamar <=> f.kamar AND d.tarif <=> f.tarif AND d.lamainap <=> f.lamainap
                        AND d.tagihan <=> f.tagihan)
            UNION ALL
            SELECT d.idtutuphari FROM \`$target\`.tagihanditutup d
             WHERE NOT EXISTS (SELECT 1 FROM \`$restored\`.tagihanditutup f
                                WHERE f.idtutuphari = d.idtutuphari AND f.noktp = d.noktp)) AS beda;
        SELECT CONCAT('  trail rows only in the file: ', COUNT(*)) FROM \`$restored\`.riwayat f
         WHERE NOT EXISTS (SELECT 1 FROM \`$target\`.riwayat d WHERE d.idriwayat = f.idriwayat);
        SELECT CONCAT('  trail rows only in the database: ', COUNT(*)) FROM \`$target\`.riwayat d
         WHERE NOT EXISTS (SELECT 1 FROM \`$restored\`.riwayat f WHERE f.idriwayat = d.idriwayat);
        SELECT CONCAT('  trail rows that differ: ', COUNT(*)) FROM \`$restored\`.riwayat f JOIN \`$target\`.riwayat d
            ON d.idriwayat = f.idriwayat
         WHERE NOT (f.waktu <=> d.waktu AND f.akun <=> d.akun AND f.meja <=> d.meja AND f.tindakan <=> d.tindakan
                    AND f.noktp_lama <=> d.noktp_lama AND f.tanggalcekout_lama <=> d.tanggalcekout_lama
                    AND f.namatamu_lama <=> d.namatamu_lama AND f.idkamar_lama <=> d.idkamar_lama
                    AND f.lamainap_lama <=> d.lamainap_lama AND f.tagihan_lama <=> d.tagihan_lama
                    AND f.noktp_baru <=> d.noktp_baru AND f.tanggalcekout_baru <=> d.tanggalcekout_baru
                    AND f.namatamu_baru <=> d.namatamu_baru AND f.idkamar_baru <=> d.idkamar_baru
                    AND f.lamainap_baru <=> d.lamainap_baru AND f.tagihan_baru <=> d.tagihan_baru)"
}

# The largest number a restored row of the trail, the closes, the seals or the payments
# may carry: beyond it the next rows would soon find no number (1467).
readonly restore_largest_id=1000000000000000

# Restores FILE, a backup of the hotel's database, into that database,
# without trusting the file:
# - its signature (FILE.sig, the backups' key) must match, unless --unsigned,
#   which then lists the closed days and trail rows that differ;
# - it may hold at most FRONTDESK_RESTORE_LIMIT bytes uncompressed (default
#   2 GiB), counted before anything is loaded;
# - a scratch database is made by the set-up's own functions (this version's
#   tables, keys, engines, procedures, views), and the file gives it rows
#   alone: INSERTs of known columns into known tables, checked line by line,
#   loaded by an account that may insert into that database and do nothing
#   else; any other statement is refused with its line (an earlier version's
#   definitions are skipped, and said so); hariditutup is derived again;
# - it is checked as the set-up checks, and a day closed in the file whose
#   bills no longer match its close is refused unless --accept-changed-closes;
# - the restore's marker then refuses every desk's write (45019, which the
#   desks explain), open transactions are waited for (else it refuses,
#   listing them), the state before goes into a backup of its own
#   (before-restore/, pruned as the others), and the scratch copy's rows
#   replace the hotel's in one transaction; after a failed copy the hotel's
#   database is as it was; the marker goes however it ends;
# - every account whose rights are not those the set-up gives gets exactly
#   those again.
restore() {
    local file="" unsigned="" accept_changed=""
    while [ $# -gt 0 ]; do
        case "$1" in
            --unsigned) unsigned=1 ;;
            --accept-changed-closes) accept_changed=1 ;;
            -*) fail "restore takes --unsigned, --accept-changed-closes and the backup's file, not $1" ;;
            *) [ -z "$file" ] || fail "restore takes one backup's file"; file=$1 ;;
        esac
        shift
    done
    local target header named before="" limit=${FRONTDESK_RESTORE_LIMIT:-2147483648}
    target=$(hotel_database)
    [ -n "$file" ] || fail "restore needs the backup's file"
    [ -r "$file" ] || fail "cannot read $file"
    [[ $limit =~ ^[0-9]{1,18}$ ]] || fail "FRONTDESK_RESTORE_LIMIT must be a number of bytes, not '$limit'"
    [[ ${FRONTDESK_RESTORE_WAIT:-30} =~ ^[0-9]{1,6}$ ]] ||
        fail "FRONTDESK_RESTORE_WAIT must be a whole number of seconds, not '$FRONTDESK_RESTORE_WAIT'"
    local refusal="$file is not a backup made by $prog backup"
    local restored="${target}__restoring" loader=frontdesk_restore
    (umask 077; mkdir -p "$scratchdir")
    trap end_restore EXIT
    restore_plain=$(umask 077; mktemp "$scratchdir/restore.XXXXXX")
    restore_rows=$(umask 077; mktemp "$scratchdir/restore-rows.XXXXXX")
    restore_options=$(umask 077; mktemp "$scratchdir/restore-client.XXXXXX")
    # Counted as it streams: a file that unpacks to more than the limit stops there.
    { gzip -dc "$file" 2>/dev/null || true; } | head -c "$((limit + 1))" >"$restore_plain"
    [ "$(stat -c %s "$restore_plain")" -le "$limit" ] ||
        fail "$file holds more than $limit bytes uncompressed, more than a restore takes (FRONTDESK_RESTORE_LIMIT); nothing changed"
    gzip -t "$file" 2>/dev/null || fail "$refusal (not a whole gzip file)"
    header=$(head -n 1 "$restore_plain")
    [[ $header =~ ^--\ Front\ desk\ backup\ of\ database\ \`([A-Za-z0-9_]+)\`, ]] || fail "$refusal (no backup header)"
    named=${BASH_REMATCH[1]}
    tail -n 1 "$restore_plain" | grep -q "^$backup_trailer" || fail "$refusal (it was cut short)"
    [ "$named" = "$target" ] ||
        fail "$file is a backup of \`$named\`, not of \`$target\`; nothing changed (FRONTDESK_DATABASE names the database to restore)"
    if [ -z "$unsigned" ]; then
        [ -s "$file.sig" ] ||
            fail "$file has no signature ($file.sig); nothing changed (--unsigned restores it all the same, saying which closes and trail rows differ)"
        [ "$(head -c 64 "$file.sig")" = "$(backup_signature "$file")" ] ||
            fail "$file does not match its signature ($file.sig) by this server's backup key: it was changed, or signed elsewhere; nothing changed (--unsigned restores it all the same, saying which closes and trail rows differ)"
    fi
    if grep -Ei '^[[:space:]]*(/\*[!M]*[0-9]*[[:space:]]*)?(USE[[:space:]`]|CONNECT[[:space:]]|\\[ur]|(CREATE|DROP|ALTER)[[:space:]]+(DATABASE|SCHEMA))' \
        "$restore_plain" | grep -Evq '^/\*!50003 ALTER DATABASE `[A-Za-z0-9_]+` CHARACTER SET [A-Za-z0-9_]+ COLLATE [A-Za-z0-9_]+ \*/ ;;?$'; then
        fail "$file names a database (USE, CONNECT or CREATE/DROP/ALTER DATABASE), which a backup of $prog does not; nothing changed"
    fi
    local strict=0
    [ "$(sed -n 2p "$restore_plain")" = "$rows_only_marker" ] && strict=1

    # A running server is not set up again (scripts/db's start would): its
    # definitions would wait for a transaction a desk holds open, and every
    # desk behind them.
    running || start
    # The scratch copy: this version's tables and code, made by the set-up's
    # own functions; without triggers while the rows go in (they would
    # write the trail and the closes anew) and without the rules (rows that
    # break one are reported and kept, as the set-up does).
    restore_loading=$restored
    restore_scratch="'$restored'"
    admin -e "DROP DATABASE IF EXISTS \`$restored\`"
    upgrade_database "$restored" >/dev/null || fail "the scratch database $restored could not be made; $target is as it was"
    admin "$restored" <<<"$(code_drops "$restored" | grep '^DROP TRIGGER' || true)"
    local table constraint
    while IFS='|' read -r table constraint _; do
        admin "$restored" -e "ALTER TABLE \`$table\` DROP CONSTRAINT IF EXISTS $constraint"
    done <<<"$checks"
    local columns detail ignoredfile="$restore_rows.ignored"
    columns=$(admin -N -r -e "SELECT table_name, GROUP_CONCAT(column_name ORDER BY ordinal_position)
                              FROM information_schema.columns WHERE table_schema = '$restored'
                              AND table_name IN ('${backup_tables// /\', \'}') GROUP BY table_name")
    if ! detail=$(awk -v columns="$columns" -v strict="$strict" -v ignoredfile="$ignoredfile" "$rows_of_backup" \
                      <"$restore_plain" 2>&1 >"$restore_rows"); then
        rm -f "$ignoredfile"
        fail "$file ${detail:-could not be read}; nothing changed"
    fi
    if [ "$strict" = 0 ]; then
        echo "$file is a backup of an earlier version: its rows are restored into this version's tables, its" \
            "$(cat "$ignoredfile") other lines (definitions, triggers, procedures, settings) are not"
        rm -f "$ignoredfile"
    fi

    local password
    password=$(random_password)
    printf '[client]\npassword=%s\n' "$password" >"$restore_options"
    admin <<<"DROP USER IF EXISTS '$loader'@'localhost';
CREATE USER '$loader'@'localhost' IDENTIFIED BY '$password';
GRANT INSERT ON \`$restored\`.* TO '$loader'@'localhost';"
    local unchanged="$target is as it was"
    { echo "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_AUTO_VALUE_ON_ZERO,NO_ENGINE_SUBSTITUTION';"
      cat "$restore_rows"; } |
        mariadb --defaults-file="$restore_options" --socket="$socket" --user="$loader" --sandbox --local-infile=0 \
            --default-character-set=utf8mb4 "$restored" ||
        fail "the restore of $file failed part way; $unchanged"
    admin -e "DROP USER '$loader'@'localhost'"

    local numbered
    numbered=$(admin -N -r "$restored" -e "
        SELECT CONCAT('\`', t, '\` ', m) FROM (SELECT 'riwayat' AS t, MAX(idriwayat) AS m FROM riwayat
            UNION ALL SELECT 'tutuphari', MAX(idtutuphari) FROM tutuphari
            UNION ALL SELECT 'segel', MAX(idsegel) FROM segel
            UNION ALL SELECT 'pembayaran', MAX(idpembayaran) FROM pembayaran) AS largest WHERE m > $restore_largest_id" | paste -sd,)
    [ -z "$numbered" ] ||
        fail "$file numbers rows past $restore_largest_id (${numbered//,/, }), leaving none for the rows to come; nothing changed"
    # The triggers, the rules, hariditutup (derived from tutuphari) and the
    # amounts of days closed by an earlier version as the set-up makes them.
    upgrade_database "$restored" || fail "the restored data does not take this version's schema; $unchanged"
    local changed
    # After the set-up's run, which keeps the amounts of days closed before
    # closes kept them. A closed day as its latest close kept it: the bills
    # it holds, each kept as it stands (guest, room, nights) with its amount
    # (its nights times the rate kept), adding up to the close's count and
    # total.
    changed=$(admin -N -r "$restored" -e "
        SELECT CONCAT(c.tanggalcekout, ' (closed with ', c.jumlahtagihan, ' bills totalling ', c.total, ', holds ',
                      n.jumlah, ' totalling ', n.total,
                      IF(n.tanpa_tagihan = 0, '', CONCAT(', ', n.tanpa_tagihan, ' of them not as the close kept them')),
                      ')')
          FROM tutuphari AS c
          JOIN (SELECT d.tanggalcekout, COUNT(bill.noktp) AS jumlah,
                       COALESCE(SUM(ditutup.tagihan), 0) AS total,
                       SUM(bill.noktp IS NOT NULL
                           AND NOT (ditutup.noktp IS NOT NULL AND ditutup.namatamu <=> bill.namatamu
                                    AND ditutup.idkamar <=> bill.idkamar AND ditutup.lamainap <=> bill.lamainap
                                    AND ditutup.tagihan <=> ditutup.tarif * bill.lamainap)) AS tanpa_tagihan,
                       (SELECT COUNT(*) FROM tagihanditutup AS t WHERE t.idtutuphari = d.idtutuphari) AS disimpan
                  FROM hariditutup_menurut_tutuphari AS d
                  LEFT JOIN bill ON bill.tanggalcekout = d.tanggalcekout
                  LEFT JOIN tagihanditutup AS ditutup
                         ON ditutup.idtutuphari = d.idtutuphari AND ditutup.noktp = bill.noktp
                 GROUP BY d.tanggalcekout, d.idtutuphari) AS n ON n.tanggalcekout = c.tanggalcekout
         WHERE c.tindakan = 'close'
           AND NOT EXISTS (SELECT 1 FROM tutuphari AS s WHERE s.tanggalcekout = c.tanggalcekout
                           AND s.idtutuphari > c.idtutuphari)
           AND NOT (c.jumlahtagihan <=> n.jumlah AND c.total <=> n.total AND n.tanpa_tagihan = 0
                    AND n.disimpan = n.jumlah)
         ORDER BY c.tanggalcekout" | paste -sd'|')
    if [ -n "$changed" ]; then
        [ -n "$accept_changed" ] ||
            fail "$file closes days whose bills no longer match the close: ${changed//|/, }; nothing changed (--accept-changed-closes restores them as they are)"
        echo "restoring days whose bills no longer match their close, as asked: ${changed//|/, }"
    fi
    if [ -n "$unsigned" ]; then
        echo "$file is restored unsigned; against $target as it is now:"
        unsigned_differences "$restored" "$target"
    fi

    # The hotel's database marked: no desk writes from then on, and writes
    # acknowledged before are committed once the open transactions are
    # done, and in the state before. The set-up keeps it at this version
    # (scripts/db start, frontdesk-admin init); only one whose definitions
    # are not the scratch copy's is brought to it here, as they wait for
    # every transaction open on its tables, and every desk behind them.
    if [ "$(definitions_of "$target")" != "$(definitions_of "$restored")" ]; then
        upgrade_database "$target" || fail "$target could not be brought to this version; nothing changed"
    fi
    local key refusal open=""
    key=$(random_password)
    refusal=$(mark_restore "$target" "$key") && restore_marked=$target
    case "$refusal" in
        "") open=$(wait_for_transactions) || true ;;
        *"ERROR 1205 "*) open=$(open_transactions); open=${open:-(none by now: they ended as the wait did)} ;;
        *"ERROR 1062 "*)
            fail "a restore of $target is under way, or one that did not end left its marker ($prog status); $unchanged" ;;
        *) fail "the restore could not begin: $refusal; $unchanged" ;;
    esac
    [ -z "$open" ] || fail "these connections hold transactions open, so the restore did not begin; $unchanged:"$'\n'"$open"
    local kept=$backups_kept
    [[ $kept =~ ^[0-9]+$ ]] || kept=30
    before=$(FRONTDESK_DATABASE=$target take_backup "$backupsdir/before-restore" "$((10#$kept))")
    echo "the state before the restore: $before"
    unchanged+=" (its state before is also in $before)"
    copy_in "$target" "$restored" "$key" || fail "the restore of $file failed; $unchanged"
    restore_loading=""
    admin -e "DROP DATABASE \`$restored\`"
    settle_rights "$target"
    echo "restored $target from $file"
}
