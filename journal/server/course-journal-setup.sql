-- The results journal on a lab's PostgreSQL server: its tables, and the two
-- roles that use them. Run by course-journal-setup (or: psql -v ON_ERROR_STOP=1
-- -d course_journal -f course-journal-setup.sql) as the database's owner.
-- Safe to run again: what exists is kept, a newer schema version is added.
--
--   course_journal_student  may insert runs, steps and ends, and read nothing
--                           but the schema version: no reading, changing or
--                           deleting of anyone's records;
--   course_journal_teacher  may read everything, and keep the class lists
--                           (roster).
-- The question statistics' summary is kept by a trigger that runs with its
-- owner's rights: neither role may write it, and students may not read it.
-- Login roles are made members of one of these (course-journal-setup --student / --teacher).

\set ON_ERROR_STOP on

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'course_journal_student') THEN
        CREATE ROLE course_journal_student NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'course_journal_teacher') THEN
        CREATE ROLE course_journal_teacher NOLOGIN;
    END IF;
END
$$;

BEGIN;

CREATE TABLE IF NOT EXISTS journal_schema (version integer NOT NULL);

-- How the question statistics read a step, as course-journal's queries do
-- (journal/core/exercise_rules.cpp): the question it answers and whether it is right.
CREATE OR REPLACE FUNCTION journal_step_question(program text, subject text) RETURNS text
    LANGUAGE sql IMMUTABLE AS $$
SELECT CASE program
    WHEN 'buckra' THEN CASE WHEN subject LIKE 'формула %' THEN subject ELSE 'расчёт сечения' END
    ELSE subject
END
$$;
CREATE OR REPLACE FUNCTION journal_step_right(program text, subject text, result text)
    RETURNS integer LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN CASE program
    WHEN 'buckra' THEN CASE WHEN subject LIKE 'формула %' THEN result LIKE 'принята%'
        ELSE abs(CAST(substring(result from
            'Ошибка расчета  *(-?[0-9]*\.?[0-9]+(E[-+]?[0-9]{1,3})?)') AS numeric)) <= 5 END
    WHEN 'inermo' THEN result LIKE '%введена правильно%'
    ELSE result LIKE 'Правильно%'
END THEN 1 ELSE 0 END
$$;

DO $$
DECLARE
    current integer := (SELECT coalesce(max(version), 0) FROM journal_schema);
BEGIN
    IF current < 1 THEN
        CREATE TABLE runs (
            run_id text PRIMARY KEY,
            program text NOT NULL,
            surname text NOT NULL,
            variant text NOT NULL,
            host text NOT NULL,
            login text NOT NULL,
            started_at timestamptz NOT NULL
        );
        CREATE INDEX runs_by_start ON runs (started_at);
        CREATE TABLE steps (
            run_id text NOT NULL REFERENCES runs (run_id),
            step_no integer NOT NULL CHECK (step_no > 0),
            at timestamptz NOT NULL,
            subject text NOT NULL,
            input text NOT NULL,
            result text NOT NULL,
            PRIMARY KEY (run_id, step_no)
        );
        CREATE TABLE run_ends (
            run_id text PRIMARY KEY REFERENCES runs (run_id),
            ended_at timestamptz NOT NULL,
            outcome text NOT NULL,
            detail text NOT NULL
        );
        DELETE FROM journal_schema;
        INSERT INTO journal_schema (version) VALUES (1);
    END IF;
    IF current < 2 THEN
        ALTER TABLE runs ADD COLUMN replay text NOT NULL DEFAULT '';
        -- What the server itself knows of each row: when it arrived, which role
        -- inserted it and from where. The trigger below sets them, so a client
        -- cannot choose them.
        ALTER TABLE runs ADD COLUMN arrived_at timestamptz NOT NULL DEFAULT now(),
            ADD COLUMN inserted_by text NOT NULL DEFAULT session_user,
            ADD COLUMN client_addr text DEFAULT inet_client_addr()::text;
        ALTER TABLE steps ADD COLUMN arrived_at timestamptz NOT NULL DEFAULT now(),
            ADD COLUMN inserted_by text NOT NULL DEFAULT session_user,
            ADD COLUMN client_addr text DEFAULT inet_client_addr()::text;
        ALTER TABLE run_ends ADD COLUMN arrived_at timestamptz NOT NULL DEFAULT now(),
            ADD COLUMN inserted_by text NOT NULL DEFAULT session_user,
            ADD COLUMN client_addr text DEFAULT inet_client_addr()::text;
        -- Every text is bounded; the programs clip to the same bounds before sending.
        ALTER TABLE runs
            ADD CONSTRAINT runs_run_id_length CHECK (char_length(run_id) <= 64),
            ADD CONSTRAINT runs_program_length CHECK (char_length(program) <= 32),
            ADD CONSTRAINT runs_surname_length CHECK (char_length(surname) <= 64),
            ADD CONSTRAINT runs_variant_length CHECK (char_length(variant) <= 200),
            ADD CONSTRAINT runs_host_length CHECK (char_length(host) <= 255),
            ADD CONSTRAINT runs_login_length CHECK (char_length(login) <= 64),
            ADD CONSTRAINT runs_replay_length CHECK (char_length(replay) <= 200);
        ALTER TABLE steps
            ADD CONSTRAINT steps_subject_length CHECK (char_length(subject) <= 300),
            ADD CONSTRAINT steps_input_length CHECK (char_length(input) <= 2000),
            ADD CONSTRAINT steps_result_length CHECK (char_length(result) <= 500),
            ADD CONSTRAINT steps_number_bound CHECK (step_no <= 100000);
        ALTER TABLE run_ends
            ADD CONSTRAINT run_ends_outcome_length CHECK (char_length(outcome) <= 32),
            ADD CONSTRAINT run_ends_detail_length CHECK (char_length(detail) <= 500);
        CREATE INDEX steps_by_arrival ON steps (arrived_at);
        UPDATE journal_schema SET version = 2;
    END IF;
    IF current < 3 THEN
        -- The teacher's class lists; students may neither read nor change them.
        CREATE TABLE roster (
            group_name text NOT NULL CHECK (length(group_name) <= 64),
            surname text NOT NULL CHECK (length(surname) <= 64),
            given_name text NOT NULL CHECK (length(given_name) <= 64),
            login text NOT NULL CHECK (length(login) <= 64),
            surname_key text NOT NULL,
            given_key text NOT NULL,
            PRIMARY KEY (group_name, surname_key, given_key)
        );
        CREATE INDEX runs_by_surname ON runs (surname, login);
        CREATE INDEX runs_by_program ON runs (program, started_at);
        UPDATE journal_schema SET version = 3;
    END IF;
    IF current < 4 THEN
        -- A row forwarded from a client's spool says so. It is the client's word,
        -- set with the insert; the trigger below keeps anyone from changing it later.
        ALTER TABLE runs ADD COLUMN forwarded boolean NOT NULL DEFAULT false;
        ALTER TABLE steps ADD COLUMN forwarded boolean NOT NULL DEFAULT false;
        ALTER TABLE run_ends ADD COLUMN forwarded boolean NOT NULL DEFAULT false;
        UPDATE journal_schema SET version = 4;
    END IF;
    IF current < 5 THEN
        -- The question statistics' summary: per day (UTC) a run started, program and
        -- question, the attempts and wrong ones, the times to a right answer in whole
        -- seconds, and the wrong answers without blanks (keyed by their md5, as an
        -- answer may be longer than an index entry). Filled here from the steps
        -- there, with no step arriving meanwhile; the trigger below counts the rest.
        LOCK TABLE runs, steps IN SHARE MODE;
        CREATE TABLE question_totals (
            day date NOT NULL,
            program text NOT NULL,
            question text NOT NULL,
            attempts bigint NOT NULL,
            wrong bigint NOT NULL,
            PRIMARY KEY (program, question, day)
        );
        CREATE TABLE question_right_times (
            day date NOT NULL,
            program text NOT NULL,
            question text NOT NULL,
            seconds bigint NOT NULL,
            times bigint NOT NULL,
            PRIMARY KEY (program, question, seconds, day)
        );
        CREATE TABLE question_wrong_answers (
            day date NOT NULL,
            program text NOT NULL,
            question text NOT NULL,
            answer_md5 text NOT NULL,
            answer text NOT NULL,
            sample text NOT NULL,
            times bigint NOT NULL,
            PRIMARY KEY (program, question, answer_md5, day)
        );
        CREATE TEMPORARY TABLE step_facts ON COMMIT DROP AS
            SELECT CAST(r.started_at AT TIME ZONE 'UTC' AS date) AS day, r.program AS program,
                journal_step_question(r.program, s.subject) AS question, s.input AS input,
                journal_step_right(r.program, s.subject, s.result) AS right_step,
                CAST(round(extract(epoch from (s.at - coalesce(lag(s.at)
                    OVER (PARTITION BY s.run_id ORDER BY s.step_no), r.started_at)))) AS bigint)
                    AS seconds
            FROM steps s JOIN runs r ON r.run_id = s.run_id;
        INSERT INTO question_totals (day, program, question, attempts, wrong)
            SELECT day, program, question, count(*), sum(1 - right_step)
            FROM step_facts GROUP BY day, program, question;
        INSERT INTO question_right_times (day, program, question, seconds, times)
            SELECT day, program, question, seconds, count(*)
            FROM step_facts WHERE right_step = 1 GROUP BY day, program, question, seconds;
        INSERT INTO question_wrong_answers (day, program, question, answer_md5, answer, sample,
                                            times)
            SELECT day, program, question, md5(replace(input, ' ', '')),
                min(replace(input, ' ', '')), min(input), count(*)
            FROM step_facts WHERE right_step = 0
            GROUP BY day, program, question, md5(replace(input, ' ', ''));
        DROP TABLE step_facts;
        UPDATE journal_schema SET version = 5;
    END IF;
END
$$;

-- The server's facts override whatever an insert names for them; the forwarded
-- mark is taken from the insert and kept from then on.
CREATE OR REPLACE FUNCTION journal_stamp_row() RETURNS trigger
    LANGUAGE plpgsql AS $$
BEGIN
    NEW.arrived_at := now();
    NEW.inserted_by := session_user;
    NEW.client_addr := inet_client_addr()::text;
    IF TG_OP = 'UPDATE' THEN
        NEW.forwarded := OLD.forwarded;
    END IF;
    RETURN NEW;
END
$$;
REVOKE ALL ON FUNCTION journal_stamp_row() FROM PUBLIC;
CREATE OR REPLACE TRIGGER runs_stamp BEFORE INSERT OR UPDATE ON runs
    FOR EACH ROW EXECUTE FUNCTION journal_stamp_row();
CREATE OR REPLACE TRIGGER steps_stamp BEFORE INSERT OR UPDATE ON steps
    FOR EACH ROW EXECUTE FUNCTION journal_stamp_row();
CREATE OR REPLACE TRIGGER run_ends_stamp BEFORE INSERT OR UPDATE ON run_ends
    FOR EACH ROW EXECUTE FUNCTION journal_stamp_row();

-- Every step counts in the summary as it arrives. A step sent twice is not
-- inserted twice (ON CONFLICT DO NOTHING), so it counts once. The function runs
-- as its owner, the summary's: the student who inserts the step has no rights on it.
CREATE OR REPLACE FUNCTION journal_count_step() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = public, pg_temp AS $$
DECLARE
    run_program text;
    run_start timestamptz;
    run_day date;
    step_question text;
    step_right integer;
    previous timestamptz;
BEGIN
    SELECT r.program, r.started_at INTO run_program, run_start
        FROM runs r WHERE r.run_id = NEW.run_id;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    run_day := CAST(run_start AT TIME ZONE 'UTC' AS date);
    step_question := journal_step_question(run_program, NEW.subject);
    step_right := journal_step_right(run_program, NEW.subject, NEW.result);
    INSERT INTO question_totals AS t (day, program, question, attempts, wrong)
        VALUES (run_day, run_program, step_question, 1, 1 - step_right)
        ON CONFLICT (program, question, day) DO UPDATE
        SET attempts = t.attempts + 1, wrong = t.wrong + excluded.wrong;
    IF step_right = 1 THEN
        -- The time since the run's step before, or its start: its steps arrive in order.
        SELECT p.at INTO previous FROM steps p
            WHERE p.run_id = NEW.run_id AND p.step_no < NEW.step_no
            ORDER BY p.step_no DESC LIMIT 1;
        INSERT INTO question_right_times AS t (day, program, question, seconds, times)
            VALUES (run_day, run_program, step_question,
                    CAST(round(extract(epoch from (NEW.at - coalesce(previous, run_start))))
                         AS bigint), 1)
            ON CONFLICT (program, question, seconds, day) DO UPDATE SET times = t.times + 1;
    ELSE
        INSERT INTO question_wrong_answers AS t (day, program, question, answer_md5, answer,
                                                 sample, times)
            VALUES (run_day, run_program, step_question, md5(replace(NEW.input, ' ', '')),
                    replace(NEW.input, ' ', ''), NEW.input, 1)
            ON CONFLICT (program, question, answer_md5, day) DO UPDATE
            SET times = t.times + 1, sample = least(t.sample, excluded.sample);
    END IF;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION journal_count_step() FROM PUBLIC;
REVOKE ALL ON FUNCTION journal_step_question(text, text) FROM PUBLIC;
REVOKE ALL ON FUNCTION journal_step_right(text, text, text) FROM PUBLIC;
CREATE OR REPLACE TRIGGER steps_count AFTER INSERT ON steps
    FOR EACH ROW EXECUTE FUNCTION journal_count_step();

-- Nothing for anyone but what is granted below.
REVOKE ALL ON journal_schema, runs, steps, run_ends, roster FROM PUBLIC;
REVOKE ALL ON question_totals, question_right_times, question_wrong_answers FROM PUBLIC;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

GRANT USAGE ON SCHEMA public TO course_journal_student, course_journal_teacher;
GRANT SELECT ON journal_schema TO course_journal_student, course_journal_teacher;
GRANT INSERT ON runs, steps, run_ends TO course_journal_student;
GRANT SELECT ON runs, steps, run_ends TO course_journal_teacher;
GRANT SELECT ON question_totals, question_right_times, question_wrong_answers
    TO course_journal_teacher;
GRANT SELECT, INSERT, DELETE ON roster TO course_journal_teacher;

COMMIT;
